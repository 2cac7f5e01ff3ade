#include "conditions/condition_panel.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "conditions/condition_edit.h"
#include "controls/cell_stroke.h"
#include "controls/controls.h"
#include "controls/zoom.h"

namespace tavimo {

namespace {

// Lets keys click button from anywhere in the window while the button can be used, and shows
// them in its tooltip, which reads tip with the keys in place of %1.
void giveKeys(QPushButton *button, const QKeySequence &keys, const QString &tip) {
    auto *shortcut = new QShortcut(keys, button);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    button->setToolTip(tip.arg(keys.toString(QKeySequence::NativeText)));
}

}  // namespace

ConditionPanel::ConditionPanel(Document &document, const CellPictures &pictures,
                               RandomSource &random, QWidget *parent)
    : QGroupBox(tr("条件"), parent), document_(document), pictures_(pictures), random_(random) {
    setObjectName(QStringLiteral("Frame2"));
    placeDesigned(this, fromTwips(4680, 840, 3135, 4335));
    setFace(this, kControlFace);

    QPushButton *previous =
        makeButton(this, QStringLiteral("Command12"), tr("←"), fromTwips(120, 240, 375, 375));
    previous->setAccessibleName(tr("前のページ"));
    giveKeys(previous, QKeySequence(Qt::CTRL | Qt::Key_PageUp),
             tr("前のページ (%1)\nページ 1 から順に働き、同じマスに合うと後のページが勝ちます"));
    connect(previous, &QPushButton::clicked, this, &ConditionPanel::goToPreviousPage);

    pageIndicator_ = new QLineEdit(this);
    pageIndicator_->setObjectName(QStringLiteral("Text2"));
    placeDesigned(pageIndicator_, fromTwips(600, 240, 735, 375));
    pageIndicator_->setReadOnly(true);
    pageIndicator_->setAlignment(Qt::AlignCenter);
    pageIndicator_->setAccessibleName(tr("ページ"));
    setFace(pageIndicator_, kTextFace);

    QPushButton *next =
        makeButton(this, QStringLiteral("Command11"), tr("→"), fromTwips(1440, 240, 375, 375));
    next->setAccessibleName(tr("次のページ"));
    giveKeys(next, QKeySequence(Qt::CTRL | Qt::Key_PageDown),
             tr("次のページ (%1)\nページ 1 から順に働き、同じマスに合うと後のページが勝ちます"));
    connect(next, &QPushButton::clicked, this, &ConditionPanel::goToNextPage);

    const auto cells =
        makeCellGrid(this, "Command6", kPatternCells, kPatternSide, 120, 840, pictures_.size());
    for (int k = 0; k < kPatternCells; ++k) {
        cells_[k] = cells[k];
        cells_[k]->setToolTip(tr(
            "クリックで OFF → ON → *（どちらでもよい）。真ん中が調べるマス、まわりはそのとなりで、"
            "盤面の端では反対側の端につながります"));
        connect(cells[k], &QPushButton::clicked, this, [this, k] { cyclePatternCellOf(k); });
    }
    // A stroke over the pattern: the first cell cycles as a click cycles it, the others take
    // its value.
    stroke_ = new CellStroke(
        document_, {cells.begin(), cells.end()}, kPatternSide, cyclePatternCellName(),
        [](EditableState &state, int k) { cyclePatternCell(state.shownPattern(), k); },
        [](EditableState &state, int k) -> Value & { return state.shownPattern().at(k); });

    struct FillButton {
        const char *name;
        const char *caption;
        const char *edit;  // the name of the edit in the undo menu
        int top;
        Value fill;
    };
    QPushButton *randomPage = makeButton(this, QStringLiteral("Command7"), tr("ランダム"),
                                         fromTwips(1680, 840, 1335, 495));
    connect(randomPage, &QPushButton::clicked, this, &ConditionPanel::drawPageAtRandom);
    const FillButton fills[] = {
        {"Command8", QT_TR_NOOP("すべて0FF(0)"), QT_TR_NOOP("条件をすべて0FF(0)"), 1320,
         kPatternOff},
        {"Command9", QT_TR_NOOP("すべてON(1)"), QT_TR_NOOP("条件をすべてON(1)"), 1800, kPatternOn},
        {"Command10", QT_TR_NOOP("すべて任意(*)"), QT_TR_NOOP("条件をすべて任意(*)"), 2280,
         kPatternAny},
    };
    for (const FillButton &b : fills) {
        QPushButton *button = makeButton(this, QLatin1String(b.name), tr(b.caption),
                                         fromTwips(1680, b.top, 1335, 495));
        const QString edit = tr(b.edit);
        const Value value = b.fill;
        connect(button, &QPushButton::clicked, this,
                [this, edit, value] { fillPattern(edit, value); });
    }

    actionOptions_ = new QButtonGroup(this);
    const char *actionCaptions[kActionCount] = {QT_TR_NOOP("ON(1)"), QT_TR_NOOP("OFF(0)"),
                                                QT_TR_NOOP("反転"), QT_TR_NOOP("ランダム"),
                                                QT_TR_NOOP("何もしない")};
    for (int i = 0; i < kActionCount; ++i) {
        QRadioButton *option = makeOption(this, memberName("Option3", i), tr(actionCaptions[i]),
                                          fromTwips(120, 2400 + 360 * i, 1455, 375));
        actionOptions_->addButton(option, i);
    }
    connect(actionOptions_, &QButtonGroup::idToggled, this, [this](int i, bool checked) {
        if (checked)
            chooseAction(static_cast<Action>(i));
    });

    connect(&document_, &Document::pagesChanged, this, &ConditionPanel::showPage);
    connect(&document_, &Document::modeChanged, this, &ConditionPanel::showMode);
    showPage();
    showMode(document_.project().mode);
}

void ConditionPanel::showPage() {
    const Session &session = document_.session();
    pageIndicator_->setText(
        QString::fromStdString(pageIndicator(session.pageShown, document_.project().pageCount)));
    for (int k = 0; k < kPatternCells; ++k)
        showPatternCell(k);
    const Action action = document_.project().conditions.actions[session.pageShown];
    checkQuietly(actionOptions_, static_cast<int>(action));
}

void ConditionPanel::showPatternCell(int k) {
    const Pattern &pattern = document_.project().conditions.patterns[document_.session().pageShown];
    const CellPicture picture = CellPictures::forPattern(pattern.at(k));
    cells_[k]->setIcon(pictures_.icon(picture));
    const int row = k / kPatternSide + 1;
    const int column = k % kPatternSide + 1;
    switch (picture) {
        case CellPicture::Off:
            cells_[k]->setAccessibleName(tr("条件 行%1 列%2 OFF").arg(row).arg(column));
            break;
        case CellPicture::On:
            cells_[k]->setAccessibleName(tr("条件 行%1 列%2 ON").arg(row).arg(column));
            break;
        case CellPicture::Any:
            cells_[k]->setAccessibleName(tr("条件 行%1 列%2 任意").arg(row).arg(column));
            break;
    }
}

void ConditionPanel::showMode(Mode mode) {
    setEnabled(conditionsEditable(mode));
}

QString ConditionPanel::cyclePatternCellName() {
    return tr("条件のマスの切り替え");
}

void ConditionPanel::cyclePatternCellOf(int k) {
    document_.editShownPage(cyclePatternCellName(),
                            [k](Pattern &pattern, Action &) { cyclePatternCell(pattern, k); });
}

void ConditionPanel::drawPageAtRandom() {
    document_.editShownPage(tr("条件のランダム"), [this](Pattern &pattern, Action &action) {
        randomizePage(pattern, action, random_);
    });
}

void ConditionPanel::fillPattern(const QString &name, Value value) {
    document_.editShownPage(name, [value](Pattern &pattern, Action &) { pattern.fill(value); });
}

// A stroke draws on the page shown: it ends before another page is shown, so that its undo
// step shows the page it drew on.
void ConditionPanel::goToNextPage() {
    stroke_->end();
    const int page = nextPageNumber(document_.session().pageShown);
    if (page == 0)
        return;
    if (addsPage(page, document_.project().pageCount))
        document_.edit(tr("ページの追加"),
                       [page](EditableState &state) { bringPageIntoUse(state, page); });
    else
        document_.showPage(page);
}

void ConditionPanel::goToPreviousPage() {
    stroke_->end();
    if (const int page = previousPageNumber(document_.session().pageShown))
        document_.showPage(page);
}

void ConditionPanel::chooseAction(Action action) {
    document_.editShownPage(tr("動作の選択"),
                            [action](Pattern &, Action &shown) { shown = action; });
}

}  // namespace tavimo
