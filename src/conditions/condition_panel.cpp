#include "conditions/condition_panel.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/controls.h"
#include "conditions/condition_edit.h"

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

ConditionPanel::ConditionPanel(EditorState &state, const CellPictures &pictures,
                               RandomSource &random, QWidget *parent)
    : QGroupBox(QStringLiteral("条件"), parent),
      state_(state),
      pictures_(pictures),
      random_(random) {
    setObjectName(QStringLiteral("Frame2"));
    setGeometry(fromTwips(4680, 840, 3135, 4335));
    setFace(this, kControlFace);

    QPushButton *previous = makeButton(this, QStringLiteral("Command12"), QStringLiteral("←"),
                                       fromTwips(120, 240, 375, 375));
    previous->setAccessibleName(QStringLiteral("前のページ"));
    connect(previous, &QPushButton::clicked, this, &ConditionPanel::command12Click);

    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(fromTwips(600, 240, 735, 375));
    text2_->setReadOnly(true);
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setAccessibleName(QStringLiteral("ページ"));
    setFace(text2_, kTextFace);

    QPushButton *next = makeButton(this, QStringLiteral("Command11"), QStringLiteral("→"),
                                   fromTwips(1440, 240, 375, 375));
    next->setAccessibleName(QStringLiteral("次のページ"));
    connect(next, &QPushButton::clicked, this, &ConditionPanel::command11Click);

    const auto cells =
        makeCellGrid(this, "Command6", kPatternCells, kPatternSide, 120, 840, pictures_.size());
    for (int k = 0; k < kPatternCells; ++k) {
        cells_[k] = cells[k];
        connect(cells[k], &QPushButton::clicked, this, [this, k] { command6Click(k); });
    }

    struct PatternButton {
        const char *name;
        const char *caption;
        int top;
        Value fill;  // -1: random
    };
    const PatternButton buttons[] = {
        {"Command7", "ランダム", 840, -1},
        {"Command8", "すべて0FF(0)", 1320, kPatternOff},
        {"Command9", "すべてON(1)", 1800, kPatternOn},
        {"Command10", "すべて任意(*)", 2280, kPatternAny},
    };
    for (const PatternButton &b : buttons) {
        QPushButton *button = makeButton(this, QLatin1String(b.name), QString::fromUtf8(b.caption),
                                         fromTwips(1680, b.top, 1335, 495));
        const Value value = b.fill;
        if (value < 0)
            connect(button, &QPushButton::clicked, this, &ConditionPanel::command7Click);
        else
            connect(button, &QPushButton::clicked, this, [this, value] { fill(value); });
    }

    option3_ = new QButtonGroup(this);
    const char *actionCaptions[kActionCount] = {"ON(1)", "OFF(0)", "反転", "ランダム",
                                                "何もしない"};
    for (int i = 0; i < kActionCount; ++i) {
        QRadioButton *option =
            makeOption(this, memberName("Option3", i), QString::fromUtf8(actionCaptions[i]),
                       fromTwips(120, 2400 + 360 * i, 1455, 375));
        option3_->addButton(option, i);
    }
    connect(option3_, &QButtonGroup::idToggled, this, [this](int i, bool checked) {
        if (checked)
            option3Click(i);
    });
    showPage();
}

void ConditionPanel::stateled(int k) {
    const CellPicture picture = CellPictures::forPattern(state_.currentPattern().at(k));
    cells_[k]->setIcon(pictures_.icon(picture));
    cells_[k]->setAccessibleName(cellName(k) + pictureName(picture));
}

void ConditionPanel::stateledAll() {
    for (int k = 0; k < kPatternCells; ++k)
        stateled(k);
}

void ConditionPanel::showPage() {
    text2_->setText(QString::fromStdString(pageIndicator(state_)));
    stateledAll();
    chooseAction(state_.currentAction());
}

void ConditionPanel::chooseAction(int i) {
    checkQuietly(option3_, i);
    option3Click(i);
}

void ConditionPanel::command6Click(int k) {
    cyclePatternCell(state_, k);
    stateled(k);
}

void ConditionPanel::command7Click() {
    randomizePage(state_, random_);
    chooseAction(state_.currentAction());
    stateledAll();
}

void ConditionPanel::fill(Value value) {
    fillPattern(state_, value);
    stateledAll();
}

void ConditionPanel::command11Click() {
    if (nextPage(state_))
        showPage();
}

void ConditionPanel::command12Click() {
    if (previousPage(state_))
        showPage();
}

void ConditionPanel::option3Click(int i) {
    setAction(state_, i);
}

}  // namespace tavimo
