#include "sheet/sheet.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "trial/trial_step.h"

namespace tavimo {

namespace {

constexpr double kMargin = 42;
constexpr double kBoardTop = 104;
constexpr double kBoardPoints = 224;  // the board: 8 lamps of 28 points
constexpr double kColumnGap = 24;
constexpr double kStripGap = 12;  // between the boards of the strip
constexpr int kStripColumns = 6;
// Lamps are drawn as pictures of at most 300 pixels to the inch, fine enough for paper.
constexpr double kMostPixelsPerPoint = 300.0 / 72.0;

const QColor kInk{0, 0, 0};
const QColor kQuietInk{96, 96, 96};

double contentWidth() {
    return kSheetSize.width() - 2 * kMargin;
}

SheetLayout::BoardPlace boardAt(const QRectF &square) {
    SheetLayout::BoardPlace place;
    const double pitch = square.width() / kBoardSide;  // kBoardSide lamps a side
    for (int n = 0; n < kBoardCells; ++n)
        place.lamps[n] = QRectF(square.x() + pitch * (n % kBoardSide),
                                square.y() + pitch * (n / kBoardSide), pitch, pitch);
    return place;
}

// The pages sit in a grid of 3 x 3 places to the right of the board (4 x 4 for more than nine).
std::vector<SheetLayout::PagePlace> pagesAt(const QRectF &column, int count) {
    const int side = count <= kEditorPages ? 3 : 4;
    const double width = column.width() / side;
    const double height = column.height() / side;
    constexpr double kLine = 12;
    const double pattern = std::min(width - 8, height - 2 * kLine - 10);
    std::vector<SheetLayout::PagePlace> pages;
    for (int i = 0; i < count; ++i) {
        SheetLayout::PagePlace place;
        place.page = i + 1;
        const QPointF corner(column.x() + width * (i % side), column.y() + height * (i / side));
        place.title = QRectF(corner, QSizeF(width, kLine));
        const double pitch = pattern / kPatternSide;
        for (int k = 0; k < kPatternCells; ++k)
            place.cells[k] =
                QRectF(corner.x() + pitch * (k % kPatternSide),
                       corner.y() + kLine + 2 + pitch * (k / kPatternSide), pitch, pitch);
        place.action = QRectF(corner.x(), corner.y() + kLine + 2 + pattern + 2, width, kLine);
        pages.push_back(place);
    }
    return pages;
}

QFont sheetFont(double points, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    font.setBold(bold);
    return font;
}

// Writes text in rect, in one line, shortened with "…" when it is too long.
void writeLine(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
               const QColor &colour = kInk) {
    painter.setFont(font);
    painter.setPen(colour);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

class CellPainter {
public:
    CellPainter(QPainter &painter, const CellPictures &pictures)
        : painter_(painter),
          pictures_(pictures),
          pixelsPerPoint_(std::min(kMostPixelsPerPoint,
                                   std::max(1.0, std::abs(painter.deviceTransform().m11())))) {}

    void paint(const QRectF &rect, CellPicture picture) {
        const int side = std::max(8, static_cast<int>(std::lround(rect.width() * pixelsPerPoint_)));
        painter_.drawPixmap(rect, pictures_.icon(picture).pixmap(QSize(side, side), 1.0),
                            QRectF(0, 0, side, side));
    }
    void paintBoard(const SheetLayout::BoardPlace &place, const Board &board) {
        for (int n = 0; n < kBoardCells; ++n)
            paint(place.lamps[n], CellPictures::forBoard(board.at(n)));
    }

private:
    QPainter &painter_;
    const CellPictures &pictures_;
    double pixelsPerPoint_;
};

QString actionCaption(Action action) {
    switch (action) {
        case Action::On:
            return SheetTexts::tr("ON(1)");
        case Action::Off:
            return SheetTexts::tr("OFF(0)");
        case Action::Invert:
            return SheetTexts::tr("反転");
        case Action::Random:
            return SheetTexts::tr("ランダム");
        case Action::Nothing:
            break;
    }
    return SheetTexts::tr("何もしない");
}

int pagesInUse(const Project &project) {
    return std::clamp(static_cast<int>(project.pageCount), 1, kLastPage);
}

}  // namespace

SheetContent sheetContent(const Project &project, const QString &name, int steps,
                          RandomSource &random) {
    SheetContent content{name, project, {}, false};
    Board board = project.board;
    for (int i = 0; i < std::clamp(steps, 0, kMostSheetSteps); ++i) {
        StepDraws draws;
        board = stepBoard(board, project.mode, project.conditions, random, &draws);
        content.drawnAtRandom = content.drawnAtRandom || draws != StepDraws{};
        content.steps.push_back(board);
    }
    return content;
}

SheetLayout sheetLayout(const SheetContent &content) {
    SheetLayout layout;
    layout.title = QRectF(kMargin, 40, contentWidth(), 28);
    layout.subtitle = QRectF(kMargin, 70, contentWidth(), 18);
    layout.board = boardAt(QRectF(kMargin, kBoardTop, kBoardPoints, kBoardPoints));
    const QRectF pagesColumn(kMargin + kBoardPoints + kColumnGap, kBoardTop,
                             contentWidth() - kBoardPoints - kColumnGap, kBoardPoints);
    if (content.project.mode == Mode::Normal)
        layout.pages = pagesAt(pagesColumn, pagesInUse(content.project));
    else
        layout.lifeNote = QRectF(pagesColumn.topLeft(), QSizeF(pagesColumn.width(), 40));

    double bottom = kBoardTop + kBoardPoints;
    if (!content.steps.empty()) {
        layout.stripTitle = QRectF(kMargin, bottom + 24, contentWidth(), 18);
        const double side = (contentWidth() - (kStripColumns - 1) * kStripGap) / kStripColumns;
        const double top = layout.stripTitle.bottom() + 6;
        for (std::size_t i = 0; i < content.steps.size(); ++i) {
            const int column = static_cast<int>(i) % kStripColumns;
            const int row = static_cast<int>(i) / kStripColumns;
            const QRectF square(kMargin + (side + kStripGap) * column, top + (side + 26) * row,
                                side, side);
            layout.steps.push_back(boardAt(square));
            layout.stepLabels.push_back(QRectF(square.x(), square.bottom() + 2, side, 14));
            bottom = layout.stepLabels.back().bottom();
        }
    }
    if (content.drawnAtRandom)
        layout.randomNote = QRectF(kMargin, bottom + 8, contentWidth(), 16);
    layout.footer = QRectF(kMargin, kSheetSize.height() - 50, contentWidth(), 14);
    return layout;
}

void paintSheet(QPainter &painter, const QRectF &page, const SheetContent &content,
                const CellPictures &pictures) {
    const SheetLayout layout = sheetLayout(content);
    painter.save();
    // As large as the page allows, upright and in its middle.
    const double scale =
        std::min(page.width() / kSheetSize.width(), page.height() / kSheetSize.height());
    painter.translate(page.center() - QPointF(kSheetSize.width(), kSheetSize.height()) * scale / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), kSheetSize), Qt::white);

    const Project &project = content.project;
    writeLine(painter, layout.title, content.name, sheetFont(20, true));
    const QString mode = project.mode == Mode::Life ? SheetTexts::tr("ライフゲームモード")
                                                    : SheetTexts::tr("通常モード");
    writeLine(painter, layout.subtitle,
              project.mode == Mode::Life
                  ? mode
                  : SheetTexts::tr("%1 ・ 条件 %2 ページ").arg(mode).arg(pagesInUse(project)),
              sheetFont(11));

    CellPainter cells(painter, pictures);
    cells.paintBoard(layout.board, project.board);
    for (const SheetLayout::PagePlace &place : layout.pages) {
        writeLine(painter, place.title, SheetTexts::tr("条件 %1").arg(place.page),
                  sheetFont(9, true));
        const Pattern &pattern = project.conditions.patterns[place.page];
        for (int k = 0; k < kPatternCells; ++k)
            cells.paint(place.cells[k], CellPictures::forPattern(pattern.at(k)));
        writeLine(
            painter, place.action,
            SheetTexts::tr("動作：%1").arg(actionCaption(project.conditions.actions[place.page])),
            sheetFont(9));
    }
    if (project.mode == Mode::Life)
        writeLine(painter, layout.lifeNote,
                  SheetTexts::tr("ライフゲームのルールで動きます（条件は使いません）"),
                  sheetFont(10));

    if (!content.steps.empty())
        writeLine(painter, layout.stripTitle,
                  SheetTexts::tr("このあとの %1 手").arg(content.steps.size()),
                  sheetFont(11, true));
    for (std::size_t i = 0; i < content.steps.size(); ++i) {
        cells.paintBoard(layout.steps[i], content.steps[i]);
        painter.setFont(sheetFont(9));
        painter.setPen(kInk);
        painter.drawText(layout.stepLabels[i], Qt::AlignHCenter | Qt::AlignTop,
                         SheetTexts::tr("%1 手後").arg(i + 1));
    }
    if (content.drawnAtRandom)
        writeLine(painter, layout.randomNote,
                  SheetTexts::tr("※ ランダムの動作があるため、この列は実行の一例です。"),
                  sheetFont(9));
    writeLine(painter, layout.footer, QStringLiteral("Tavimo editer"), sheetFont(8), kQuietInk);
    painter.restore();
}

}  // namespace tavimo
