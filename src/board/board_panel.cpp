#include "board/board_panel.h"

#include <QPushButton>

#include "app/controls.h"
#include "board/board_edit.h"

namespace tavimo {

namespace {

QString cellName(int n) {
    return QStringLiteral("行%1 列%2").arg(n / kBoardSide + 1).arg(n % kBoardSide + 1);
}

}  // namespace

BoardPanel::BoardPanel(EditorState &state, const CellPictures &pictures, RandomSource &random,
                       QWidget *parent)
    : QGroupBox(QStringLiteral("本体"), parent),
      state_(state),
      pictures_(pictures),
      random_(random) {
    setObjectName(QStringLiteral("Frame1"));
    setGeometry(fromTwips(120, 840, 4335, 5055));
    setFace(this, kControlFace);

    const auto cells =
        makeCellGrid(this, "Command1", kBoardCells, kBoardSide, 240, 240, pictures_.size());
    for (int n = 0; n < kBoardCells; ++n) {
        cells_[n] = cells[n];
        connect(cells[n], &QPushButton::clicked, this, [this, n] { command1Click(n); });
    }

    struct WholeBoardButton {
        const char *name;
        const char *caption;
        int left;
        void (BoardPanel::*handler)();
    };
    const WholeBoardButton buttons[] = {
        {"Command5", "ランダム", 240, &BoardPanel::command5Click},
        {"Command2", "すべてOFF(0)", 1200, &BoardPanel::command2Click},
        {"Command3", "すべてON(1)", 2160, &BoardPanel::command3Click},
        {"Command4", "反転", 3120, &BoardPanel::command4Click},
    };
    for (const WholeBoardButton &b : buttons) {
        QPushButton *button = makeButton(this, QLatin1String(b.name), QString::fromUtf8(b.caption),
                                         fromTwips(b.left, 4200, 975, 615));
        connect(button, &QPushButton::clicked, this, b.handler);
    }
    ledAll();
}

void BoardPanel::led(int n) {
    const CellPicture picture = CellPictures::forBoard(state_.board.at(n));
    QPushButton *cell = cells_[n];
    cell->setIcon(pictures_.icon(picture));
    cell->setAccessibleName(cellName(n) + (picture == CellPicture::Off ? QStringLiteral(" OFF")
                                                                       : QStringLiteral(" ON")));
}

void BoardPanel::ledAll() {
    for (int n = 0; n < kBoardCells; ++n)
        led(n);
}

void BoardPanel::command1Click(int n) {
    toggleCell(state_, n);
    led(n);
}

void BoardPanel::command2Click() {
    setAllCells(state_, 0);
    ledAll();
}

void BoardPanel::command3Click() {
    setAllCells(state_, 1);
    ledAll();
}

void BoardPanel::command4Click() {
    invertBoard(state_);
    ledAll();
}

void BoardPanel::command5Click() {
    randomizeBoard(state_, random_);
    ledAll();
}

}  // namespace tavimo
