/*
 * Shows the check of the document's conditions as a list: one line per page in use with its match
 * count, one warning-marked line per finding, and a last line for unmatched neighbourhoods. The
 * list stays hidden until check is called, and from then on page and mode changes refill it. Each
 * item carries the page it names under kPageRole, and clicking or activating the item asks the
 * document to show that page.
 */
#include "explain/condition_check_view.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "trial/condition_check.h"
#include "trial/explanation_text.h"

namespace tavimo {

namespace {

constexpr int kPageRole = Qt::UserRole;  // the page a line names; 0 for none

}  // namespace

ConditionCheckView::ConditionCheckView(Document &document, QWidget *parent)
    : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("conditionCheck"));
    checkButton_ = new QPushButton(this);
    checkButton_->setObjectName(QStringLiteral("checkButton"));
    connect(checkButton_, &QPushButton::clicked, this, &ConditionCheckView::check);
    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("checkResults"));
    results_->setWordWrap(true);
    results_->setTextElideMode(Qt::ElideNone);
    // The list stays hidden until check; refresh tests isHidden to skip all work before then.
    results_->hide();
    connect(results_, &QListWidget::itemClicked, this, &ConditionCheckView::showPageOf);
    // Clicks and activation (Enter or a double-click) both lead to the same page.
    connect(results_, &QListWidget::itemActivated, this, &ConditionCheckView::showPageOf);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(checkButton_, 0, Qt::AlignLeft);
    layout->addWidget(results_);

    connect(&document_, &Document::pagesChanged, this, &ConditionCheckView::refresh);
    connect(&document_, &Document::modeChanged, this, &ConditionCheckView::refresh);
    retranslate();
}

void ConditionCheckView::check() {
    // The list is shown before refresh because refresh returns at once while the list is hidden.
    results_->show();
    refresh();
    results_->setFocus(Qt::OtherFocusReason);
}

void ConditionCheckView::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ConditionCheckView::retranslate() {
    checkButton_->setText(tr("条件を調べる"));
    checkButton_->setToolTip(
        tr("マスの近所は 512 通りです。そのすべてについて、各ページが一致する数と、"
           "外しても結果が変わらないページなどを調べます"));
    results_->setAccessibleName(tr("条件を調べた結果"));
    refresh();
}

// The list is filled anew only when its lines change, so that the line chosen stays (showing
// a page changes no line).
void ConditionCheckView::refresh() {
    if (results_->isHidden())
        return;
    std::vector<Line> lines;
    // Life mode uses no conditions, so a single line says so and no check runs.
    if (document_.project().mode == Mode::Life) {
        lines.push_back({tr("ライフゲームモードでは条件を使いません"), 0, false});
    } else {
        const ConditionCheck result = checkConditions(document_.project().conditions);
        // When no page is in use, its note is followed by the line for unmatched neighbourhoods.
        if (result.pages.empty())
            lines.push_back(
                {tr("使われているページはありません（どのページも「何もしない」です）"), 0, false});
        for (const ConditionCheck::PageCount &count : result.pages)
            lines.push_back({pageMatchesText(count), count.page, false});
        for (const ConditionFinding &finding : result.findings)
            lines.push_back({findingText(finding), finding.page, true});
        lines.push_back({unmatchedText(result.unmatched), 0, false});
    }
    // Comparing against the previous lines keeps the list and its chosen row when nothing changed,
    // for example when a page is shown.
    if (lines == lines_)
        return;
    lines_ = std::move(lines);
    // The current row is restored by its index; if the new list is too short for it, no row is
    // chosen.
    const int current = results_->currentRow();
    results_->clear();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Line &line : lines_) {
        // Passing results_ as the parent puts the item into the list, which then owns it; clear
        // deletes these items.
        auto *item = new QListWidgetItem(line.finding ? warning : QIcon(), line.text, results_);
        item->setData(kPageRole, line.page);
    }
    if (current >= 0 && current < results_->count())
        results_->setCurrentRow(current);
}

void ConditionCheckView::showPageOf(QListWidgetItem *item) {
    // Lines that name no page carry 0 and do nothing when chosen.
    if (const int page = item->data(kPageRole).toInt(); page > 0)
        document_.showPage(page);
}

}  // namespace tavimo
