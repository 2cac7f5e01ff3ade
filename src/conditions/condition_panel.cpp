#include "conditions/condition_panel.h"

#include <QButtonGroup>
#include <QEvent>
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

const QKeySequence kPreviousKeys(Qt::CTRL | Qt::Key_PageUp);
const QKeySequence kNextKeys(Qt::CTRL | Qt::Key_PageDown);

// Lets keys click button from anywhere in the window while the button can be used.
void giveKeys(QPushButton *button, const QKeySequence &keys) {
    auto *shortcut = new QShortcut(keys, button);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
}

// The captions of the fill buttons, Command8..Command10, and the names of their edits.
constexpr struct {
    const char *caption;
    const char *edit;  // the name of the edit in the undo menu
} kFills[] = {
    {QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "すべて0FF(0)"),
     QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "条件をすべて0FF(0)")},
    {QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "すべてON(1)"),
     QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "条件をすべてON(1)")},
    {QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "すべて任意(*)"),
     QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "条件をすべて任意(*)")},
};

// The captions of the action options, Option3(0)..Option3(4).
const char *const kActionCaptions[kActionCount] = {
    QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "ON(1)"),
    QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "OFF(0)"),
    QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "反転"),
    QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "ランダム"),
    QT_TRANSLATE_NOOP("tavimo::ConditionPanel", "何もしない")};

}  // namespace

ConditionPanel::ConditionPanel(Document &document, const CellPictures &pictures,
                               RandomSource &random, QWidget *parent)
    : QGroupBox(parent), document_(document), pictures_(pictures), random_(random) {
    setObjectName(QStringLiteral("Frame2"));
    placeDesigned(this, fromTwips(4680, 840, 3135, 4335));
    setFace(this, kControlFace);

    previous_ =
        makeButton(this, QStringLiteral("Command12"), QString(), fromTwips(120, 240, 375, 375));
    giveKeys(previous_, kPreviousKeys);
    connect(previous_, &QPushButton::clicked, this, &ConditionPanel::goToPreviousPage);

    pageIndicator_ = new QLineEdit(this);
    pageIndicator_->setObjectName(QStringLiteral("Text2"));
    placeDesigned(pageIndicator_, fromTwips(600, 240, 735, 375));
    pageIndicator_->setReadOnly(true);
    pageIndicator_->setAlignment(Qt::AlignCenter);
    setFace(pageIndicator_, kTextFace);

    next_ =
        makeButton(this, QStringLiteral("Command11"), QString(), fromTwips(1440, 240, 375, 375));
    giveKeys(next_, kNextKeys);
    connect(next_, &QPushButton::clicked, this, &ConditionPanel::goToNextPage);

    const auto cells =
        makeCellGrid(this, "Command6", kPatternCells, kPatternSide, 120, 840, pictures_.size());
    for (int k = 0; k < kPatternCells; ++k) {
        cells_[k] = cells[k];
        connect(cells[k], &QPushButton::clicked, this, [this, k] { cyclePatternCellOf(k); });
    }
    // A stroke over the pattern: the first cell cycles as a click cycles it, the others take
    // its value.
    stroke_ = new CellStroke(
        document_, {cells.begin(), cells.end()}, kPatternSide, cyclePatternCellName(),
        [](EditableState &state, int k) { cyclePatternCell(state.shownPattern(), k); },
        [](EditableState &state, int k) -> Value & { return state.shownPattern().at(k); });

    randomPage_ =
        makeButton(this, QStringLiteral("Command7"), QString(), fromTwips(1680, 840, 1335, 495));
    connect(randomPage_, &QPushButton::clicked, this, &ConditionPanel::drawPageAtRandom);
    const Value fillValues[] = {kPatternOff, kPatternOn, kPatternAny};
    for (int i = 0; i < std::ssize(kFills); ++i) {
        fillButtons_[i] = makeButton(this, QStringLiteral("Command%1").arg(8 + i), QString(),
                                     fromTwips(1680, 1320 + 480 * i, 1335, 495));
        const char *edit = kFills[i].edit;
        const Value value = fillValues[i];
        connect(fillButtons_[i], &QPushButton::clicked, this,
                [this, edit, value] { fillPattern(tr(edit), value); });
    }

    actionOptions_ = new QButtonGroup(this);
    for (int i = 0; i < kActionCount; ++i) {
        QRadioButton *option = makeOption(this, memberName("Option3", i), QString(),
                                          fromTwips(120, 2400 + 360 * i, 1455, 375));
        actionOptions_->addButton(option, i);
    }
    connect(actionOptions_, &QButtonGroup::idToggled, this, [this](int i, bool checked) {
        if (checked)
            chooseAction(static_cast<Action>(i));
    });

    connect(&document_, &Document::pagesChanged, this, &ConditionPanel::showPage);
    connect(&document_, &Document::modeChanged, this, &ConditionPanel::showMode);
    retranslate();
    showMode(document_.project().mode);
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        fitCaption(button);
}

void ConditionPanel::changeEvent(QEvent *event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The designed area fits the captions again once every control has been worded anew.
void ConditionPanel::retranslate() {
    setTitle(tr("条件"));
    previous_->setText(tr("←"));
    previous_->setAccessibleName(tr("前のページ"));
    previous_->setToolTip(
        tr("前のページ (%1)\nページ 1 から順に働き、同じマスに合うと後のページが勝ちます")
            .arg(kPreviousKeys.toString(QKeySequence::NativeText)));
    pageIndicator_->setAccessibleName(tr("ページ"));
    next_->setText(tr("→"));
    next_->setAccessibleName(tr("次のページ"));
    next_->setToolTip(
        tr("次のページ (%1)\nページ 1 から順に働き、同じマスに合うと後のページが勝ちます")
            .arg(kNextKeys.toString(QKeySequence::NativeText)));
    for (QPushButton *cell : cells_)
        cell->setToolTip(tr(
            "クリックで OFF → ON → *（どちらでもよい）。真ん中が調べるマス、まわりはそのとなりで、"
            "盤面の端では反対側の端につながります"));
    randomPage_->setText(tr("ランダム"));
    for (int i = 0; i < std::ssize(kFills); ++i)
        fillButtons_[i]->setText(tr(kFills[i].caption));
    for (int i = 0; i < kActionCount; ++i)
        actionOptions_->button(i)->setText(tr(kActionCaptions[i]));
    stroke_->setName(cyclePatternCellName());
    showPage();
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
