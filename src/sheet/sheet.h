#pragma once
// The printable sheet of a project: one A4 page, upright, for a lesson. It shows the project's
// name and mode, the board as lamps, each page in use as its 3 x 3 pattern and action (in
// normal mode), and a strip of the next steps from the board. Drawn on any QPainter: a
// printer, a PDF or a picture.

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

#include "controls/cell_pictures.h"
#include "model/project.h"
#include "model/random_source.h"

class QPainter;

namespace tavimo {

// The most steps the strip shows.
inline constexpr int kMostSheetSteps = 12;
// The sheet, in points (1/72 inch): A4 upright.
inline constexpr QSizeF kSheetSize{595.276, 841.89};

// What the sheet shows.
struct SheetContent {
    QString name;                // the project's name, as the title bar shows it
    Project project;             // the board, the mode and the pages
    std::vector<Board> steps;    // the boards after 1, 2, ... steps
    bool drawnAtRandom = false;  // a random action drew some of the steps: the strip is one run
};

// The content of a project's sheet with the next `steps` boards (0..kMostSheetSteps), stepped
// as a trial step does, drawing from random.
SheetContent sheetContent(const Project &project, const QString &name, int steps,
                          RandomSource &random);

// Where the parts of the sheet stand, in points on kSheetSize.
struct SheetLayout {
    // A board's 64 lamps, row by row.
    struct BoardPlace {
        std::array<QRectF, kBoardCells> lamps{};
    };
    // A page's 9 pattern cells, row by row, and the line of its action.
    struct PagePlace {
        int page = 0;
        std::array<QRectF, kPatternCells> cells{};
        QRectF title;
        QRectF action;
    };
    QRectF title;
    QRectF subtitle;
    BoardPlace board;
    std::vector<PagePlace> pages;  // each page in use, in normal mode
    QRectF lifeNote;               // in life mode, where the pages would be
    QRectF stripTitle;
    std::vector<BoardPlace> steps;
    std::vector<QRectF> stepLabels;
    QRectF randomNote;
    QRectF footer;
};

// Where each part of content's sheet goes.
SheetLayout sheetLayout(const SheetContent &content);

// Draws content's sheet on painter within page (in the painter's units): kSheetSize made as
// large as page allows, in its middle, the cells in the look of pictures.
void paintSheet(QPainter &painter, const QRectF &page, const SheetContent &content,
                const CellPictures &pictures);

// The words of the sheet.
struct SheetTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetTexts)
};

}  // namespace tavimo
