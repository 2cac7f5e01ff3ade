#include "conditions/condition_panel.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "conditions/condition_edit.h"
#include "controls/controls.h"

namespace tavimo {

namespace {

QString cellName(int k) {
    return QStringLiteral("条件 行%1 列%2").arg(k / kPatternSide + 1).arg(k % kPatternSide + 1);
}

QString pictureName(CellPicture picture) {
    switch (picture) {
        case CellPicture::Off:
            return QStringLiteral(" OFF");
        case CellPicture::On:
            return QStringLiteral(" ON");
        case CellPicture::Any:
            break;
    }
    return QStringLiteral(" 任意");
}

}  // namespace

ConditionPanel::ConditionPanel(Document &document, const CellPictures &pictures,
                               RandomSource &random, QWidget *parent)
    : QGroupBox(QStringLiteral("条件"), parent),
      document_(document),
      pictures_(pictures),
      random_(random) {
    setObjectName(QStringLiteral("Frame2"));
    setGeometry(fromTwips(4680, 840, 3135, 4335));
    setFace(this, kControlFace);

    QPushButton *previous = makeButton(this, QStringLiteral("Command12"), QStringLiteral("←"),
                                       fromTwips(120, 240, 375, 375));
    previous->setAccessibleName(QStringLiteral("前のページ"));
    connect(previous, &QPushButton::clicked, this, &ConditionPanel::goToPreviousPage);

    pageIndicator_ = new QLineEdit(this);
    pageIndicator_->setObjectName(QStringLiteral("Text2"));
    pageIndicator_->setGeometry(fromTwips(600, 240, 735, 375));
    pageIndicator_->setReadOnly(true);
    pageIndicator_->setAlignment(Qt::AlignCenter);
    pageIndicator_->setAccessibleName(QStringLiteral("ページ"));
    setFace(pageIndicator_, kTextFace);

    QPushButton *next = makeButton(this, QStringLiteral("Command11"), QStringLiteral("→"),
                                   fromTwips(1440, 240, 375, 375));
    next->setAccessibleName(QStringLiteral("次のページ"));
    connect(next, &QPushButton::clicked, this, &ConditionPanel::goToNextPage);

    const auto cells =
        makeCellGrid(this, "Command6", kPatternCells, kPatternSide, 120, 840, pictures_.size());
    for (int k = 0; k < kPatternCells; ++k) {
        cells_[k] = cells[k];
        connect(cells[k], &QPushButton::clicked, this, [this, k] { cyclePatternCellOf(k); });
    }

    struct FillButton {
        const char *name;
        const char *caption;
        const char *edit;  // the name of the edit in the undo menu
        int top;
        Value fill;
    };
    QPushButton *randomPage =
        makeButton(this, QStringLiteral("Command7"), QStringLiteral("ランダム"),
                   fromTwips(1680, 840, 1335, 495));
    connect(randomPage, &QPushButton::clicked, this, &ConditionPanel::drawPageAtRandom);
    const FillButton fills[] = {
        {"Command8", "すべて0FF(0)", "条件をすべて0FF(0)", 1320, kPatternOff},
        {"Command9", "すべてON(1)", "条件をすべてON(1)", 1800, kPatternOn},
        {"Command10", "すべて任意(*)", "条件をすべて任意(*)", 2280, kPatternAny},
    };
    for (const FillButton &b : fills) {
        QPushButton *button = makeButton(this, QLatin1String(b.name), QString::fromUtf8(b.caption),
                                         fromTwips(1680, b.top, 1335, 495));
        const QString edit = QString::fromUtf8(b.edit);
        const Value value = b.fill;
        connect(button, &QPushButton::clicked, this,
                [this, edit, value] { fillPattern(edit, value); });
    }

    actionOptions_ = new QButtonGroup(this);
    const char *actionCaptions[kActionCount] = {"ON(1)", "OFF(0)", "反転", "ランダム",
                                                "何もしない"};
    for (int i = 0; i < kActionCount; ++i) {
        QRadioButton *option =
            makeOption(this, memberName("Option3", i), QString::fromUtf8(actionCaptions[i]),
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
    cells_[k]->setAccessibleName(cellName(k) + pictureName(picture));
}

void ConditionPanel::showMode(Mode mode) {
    setEnabled(conditionsEditable(mode));
}

void ConditionPanel::cyclePatternCellOf(int k) {
    document_.editShownPage(QStringLiteral("条件のマスの切り替え"),
                            [k](Pattern &pattern, Action &) { cyclePatternCell(pattern, k); });
}

void ConditionPanel::drawPageAtRandom() {
    document_.editShownPage(
        QStringLiteral("条件のランダム"),
        [this](Pattern &pattern, Action &action) { randomizePage(pattern, action, random_); });
}

void ConditionPanel::fillPattern(const QString &name, Value value) {
    document_.editShownPage(name, [value](Pattern &pattern, Action &) { pattern.fill(value); });
}

void ConditionPanel::goToNextPage() {
    const int page = nextPageNumber(document_.session().pageShown);
    if (page == 0)
        return;
    if (addsPage(page, document_.project().pageCount))
        document_.edit(QStringLiteral("ページの追加"),
                       [page](EditableState &state) { bringPageIntoUse(state, page); });
    else
        document_.showPage(page);
}

void ConditionPanel::goToPreviousPage() {
    if (const int page = previousPageNumber(document_.session().pageShown))
        document_.showPage(page);
}

void ConditionPanel::chooseAction(Action action) {
    document_.editShownPage(QStringLiteral("動作の選択"),
                            [action](Pattern &, Action &shown) { shown = action; });
}

}  // namespace tavimo
