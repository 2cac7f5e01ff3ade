/*
 * Assembles the explanation dock from three views in a tab widget: the cell explanation and the
 * page overview are wrapped in scroll areas, and the condition check is not. Tab indices follow
 * the order of the addTab calls, which Tab mirrors, and both retranslate and checkConditions
 * address tabs by those values.
 */
#include "explain/explain_dock.h"

#include <QEvent>
#include <QScrollArea>
#include <QTabWidget>

#include "explain/cell_explanation_view.h"
#include "explain/condition_check_view.h"
#include "explain/page_overview.h"

namespace tavimo {

namespace {

constexpr int kPanelWidth = 340;  // pixels, room for the lines of the explanation

// This must match the order of the addTab calls in the constructor, because the tab texts and
// setCurrentIndex go by these values.
enum Tab { kCellTab, kCheckTab, kPagesTab };

// part in a tab of its own, scrolled when the panel is too short for it.
QScrollArea *scrolled(QWidget *part) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // With no horizontal scroll bar and a resizable widget, the part takes the viewport's width,
    // so its wrapping labels break their lines instead of scrolling.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(part);
    return scroll;
}

}  // namespace

ExplainDock::ExplainDock(Document &document, const LastStep &lastStep, CellChooser &chooser,
                         const CellPictures &pictures, QWidget *parent)
    : QDockWidget(parent) {
    setObjectName(QStringLiteral("explainPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("explainTabs"));
    tabs_->setMinimumWidth(kPanelWidth);
    // The views are created without a parent; setWidget and addTab reparent them into the tab
    // widget.
    tabs_->addTab(scrolled(new CellExplanationView(document, lastStep, chooser, pictures, nullptr)),
                  QString());
    // check_ is kept so that checkConditions can start a check.
    check_ = new ConditionCheckView(document, nullptr);
    tabs_->addTab(check_, QString());
    tabs_->addTab(scrolled(new PageOverview(document, pictures, nullptr)), QString());
    setWidget(tabs_);
    retranslate();
}

void ExplainDock::checkConditions() {
    show();
    // show and raise bring a closed or covered panel to the front before switching to the check
    // tab.
    raise();
    tabs_->setCurrentIndex(kCheckTab);
    check_->check();
}

void ExplainDock::changeEvent(QEvent *event) {
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ExplainDock::retranslate() {
    setWindowTitle(tr("説明"));
    tabs_->setTabText(kCellTab, tr("マス"));
    tabs_->setTabText(kCheckTab, tr("条件を調べる"));
    tabs_->setTabText(kPagesTab, tr("ページ"));
}

}  // namespace tavimo
