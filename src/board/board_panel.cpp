#include "board/board_panel.h"

#include <QEvent>
#include <QPushButton>
#include <iterator>

#include "board/board_edit.h"
#include "controls/cell_stroke.h"
#include "controls/controls.h"
#include "controls/zoom.h"

namespace tavimo {

BoardPanel::BoardPanel(Document &document, const CellPictures &pictures, RandomSource &random,
                       QWidget *parent)
    : QGroupBox(parent), document_(document), pictures_(pictures), random_(random) {
    setObjectName(QStringLiteral("Frame1"));
    placeDesigned(this, fromTwips(120, 840, 4335, 5055));
    setFace(this, kControlFace);

    const auto cells =
        makeCellGrid(this, "Command1", kBoardCells, kBoardSide, 240, 240, pictures_.size());
    for (int n = 0; n < kBoardCells; ++n) {
        cells_[n] = cells[n];
        connect(cells[n], &QPushButton::clicked, this, [this, n] { switchCell(n); });
    }
    // A stroke over the lamps: the first flips as a click flips it, and ends the run of trial
    // steps as every board edit does; the others take its value.
    stroke_ = new CellStroke(
        document_, {cells.begin(), cells.end()}, kBoardSide, switchCellName(),
        [](EditableState &state, int n) {
            toggleCell(state.project.board, n);
            state.trialRun.restorePointHeld = false;
            state.trialRun.stepCount = 0;
        },
        [](EditableState &state, int n) -> Value & { return state.project.board.at(n); });

    struct WholeBoardButton {
        const char *name;
        int left;
        void (BoardPanel::*command)();
    };
    const WholeBoardButton buttons[] = {
        {"Command5", 240, &BoardPanel::drawAtRandom},
        {"Command2", 1200, &BoardPanel::turnAllOff},
        {"Command3", 2160, &BoardPanel::turnAllOn},
        {"Command4", 3120, &BoardPanel::invertAll},
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const WholeBoardButton &b = buttons[i];
        wholeBoardButtons_[i] =
            makeButton(this, QLatin1String(b.name), QString(), fromTwips(b.left, 4200, 975, 615));
        connect(wholeBoardButtons_[i], &QPushButton::clicked, this, b.command);
    }

    connect(&document_, &Document::boardChanged, this, &BoardPanel::showCells);
    retranslate();
    for (QPushButton *button : wholeBoardButtons_)
        fitCaption(button);
}

void BoardPanel::changeEvent(QEvent *event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The designed area fits the captions again once every control has been worded anew.
void BoardPanel::retranslate() {
    setTitle(tr("本体"));
    const char *captions[] = {QT_TR_NOOP("ランダム"), QT_TR_NOOP("すべてOFF(0)"),
                              QT_TR_NOOP("すべてON(1)"), QT_TR_NOOP("反転")};
    for (std::size_t i = 0; i < std::size(captions); ++i)
        wholeBoardButtons_[i]->setText(tr(captions[i]));
    stroke_->setName(switchCellName());
    showCells(kEveryCell);
}

void BoardPanel::showCell(int n) {
    const CellPicture picture = CellPictures::forBoard(document_.project().board.at(n));
    QPushButton *cell = cells_[n];
    cell->setIcon(pictures_.icon(picture));
    const int row = n / kBoardSide + 1;
    const int column = n % kBoardSide + 1;
    cell->setAccessibleName(picture == CellPicture::Off ? tr("行%1 列%2 OFF").arg(row).arg(column)
                                                        : tr("行%1 列%2 ON").arg(row).arg(column));
}

void BoardPanel::showCells(quint64 cells) {
    for (int n = 0; n < kBoardCells; ++n)
        if ((cells >> n) & 1U)
            showCell(n);
}

QString BoardPanel::switchCellName() {
    return tr("マスの切り替え");
}

void BoardPanel::switchCell(int n) {
    document_.editBoard(switchCellName(), [n](Board &board) { toggleCell(board, n); });
}

void BoardPanel::turnAllOff() {
    document_.editBoard(tr("すべてOFF(0)"), [](Board &board) { board.fill(0); });
}

void BoardPanel::turnAllOn() {
    document_.editBoard(tr("すべてON(1)"), [](Board &board) { board.fill(1); });
}

void BoardPanel::invertAll() {
    document_.editBoard(tr("反転"), [](Board &board) { invertBoard(board); });
}

void BoardPanel::drawAtRandom() {
    document_.editBoard(tr("ランダム"), [this](Board &board) { randomizeBoard(board, random_); });
}

}  // namespace tavimo
