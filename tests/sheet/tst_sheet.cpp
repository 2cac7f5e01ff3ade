// The printable sheet drawn on a picture: the project's board as lamps, each page in use as its
// pattern, the strip of the next steps, each where the layout puts it on one A4 page, and the
// note that a strip with random actions is one run.

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

#include "controls/cell_pictures.h"
#include "sheet/sheet.h"
#include "support/board_text.h"
#include "support/fixed_random.h"
#include "support/lamp_colours.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

constexpr double kPixelsPerPoint = 300.0 / 72.0;

const CellPictures &pictures() {
    static const CellPictures loaded = [] {
        QString error;
        auto found = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
        if (!found)
            qFatal("%s", qPrintable(error));
        return *found;
    }();
    return loaded;
}

QImage render(const SheetContent &content) {
    QImage image((kSheetSize * kPixelsPerPoint).toSize(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    paintSheet(painter, QRectF(QPointF(0, 0), kSheetSize * kPixelsPerPoint), content, pictures());
    return image;
}

QPointF middle(const QRectF &rect) {
    return rect.center() * kPixelsPerPoint;
}

// A glider in the top left corner.
Board glider() {
    return boardFrom({".#......", "..#.....", "###.....", "........", "........", "........",
                      "........", "........"});
}

// Page p (1..count) with a pattern of its own: cell k on for k < p, the centre any, the rest off.
Project pagesProject(int count, Action action = Action::On) {
    Project project;
    project.board = glider();
    project.pageCount = static_cast<Value>(count);
    for (int page = 1; page <= count; ++page) {
        for (int k = 0; k < kPatternCells; ++k)
            project.conditions.patterns[page].at(k) = k < page ? kPatternOn : kPatternOff;
        project.conditions.patterns[page].at(4) = kPatternAny;
        project.conditions.actions[page] = action;
    }
    return project;
}

}  // namespace

class TestSheet : public QObject {
    Q_OBJECT

private slots:
    void showsTheBoardAndEveryPageInUse_data();
    void showsTheBoardAndEveryPageInUse();
    void stripShowsTheNextSteps();
    void randomStripIsNamedOneRun();
    void partsStayOnThePage_data();
    void partsStayOnThePage();
    void lampsAreWholeOnAnyScreen();
};

void TestSheet::showsTheBoardAndEveryPageInUse_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("steps");
    for (const int pages : {1, 4, 9})
        for (const int steps : {0, 12})
            QTest::addRow("%d pages, %d steps", pages, steps) << pages << steps;
}

void TestSheet::showsTheBoardAndEveryPageInUse() {
    QFETCH(int, pages);
    QFETCH(int, steps);
    FixedRandom random({});
    const SheetContent content = sheetContent(pagesProject(pages), "glider.tvm", steps, random);
    const SheetLayout layout = sheetLayout(content);
    const QImage sheet = render(content);
    for (int n = 0; n < kBoardCells; ++n)
        QVERIFY2(cellAt(sheet, middle(layout.board.lamps[n])) ==
                     seenFor(CellPictures::forBoard(content.project.board.at(n))),
                 qPrintable(QStringLiteral("lamp %1").arg(n)));
    QCOMPARE(int(layout.pages.size()), pages);
    for (const SheetLayout::PagePlace &place : layout.pages)
        for (int k = 0; k < kPatternCells; ++k) {
            const Value value = content.project.conditions.patterns[place.page].at(k);
            const SeenCell seen = cellAt(sheet, middle(place.cells[k]));
            QVERIFY2(seen == seenFor(CellPictures::forPattern(value)),
                     qPrintable(QStringLiteral("page %1 cell %2: %3")
                                    .arg(place.page)
                                    .arg(k)
                                    .arg(seenName(seen))));
        }
    QCOMPARE(int(layout.steps.size()), steps);
}

// In life mode the strip shows the glider's steps: after four it has moved one lamp down and
// right.
void TestSheet::stripShowsTheNextSteps() {
    Project project;
    project.mode = Mode::Life;
    project.board = glider();
    FixedRandom random({});
    const SheetContent content = sheetContent(project, "glider.tvm", 4, random);
    QVERIFY(!content.drawnAtRandom);
    const SheetLayout layout = sheetLayout(content);
    QVERIFY(layout.pages.empty());
    const QImage sheet = render(content);
    const QStringList fourth{"........", "..#.....", "...#....", ".###....",
                             "........", "........", "........", "........"};
    const Board expected = boardFrom(fourth);
    QCOMPARE(content.steps.back(), expected);
    for (int n = 0; n < kBoardCells; ++n)
        QCOMPARE(cellAt(sheet, middle(layout.steps.back().lamps[n])),
                 seenFor(CellPictures::forBoard(expected.at(n))));
}

// A page with a random action draws each step anew: the sheet says that the strip is one run.
void TestSheet::randomStripIsNamedOneRun() {
    Project project = pagesProject(1, Action::Random);
    project.conditions.patterns[1].fill(kPatternAny);
    SeededRandomSource random(7);
    const SheetContent content = sheetContent(project, "random.tvm", 2, random);
    QVERIFY(content.drawnAtRandom);
    QVERIFY(!sheetLayout(content).randomNote.isEmpty());
    FixedRandom none({});
    QVERIFY(sheetLayout(sheetContent(pagesProject(1), "", 2, none)).randomNote.isEmpty());
}

void TestSheet::partsStayOnThePage_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("steps");
    QTest::newRow("nine pages, twelve steps") << 9 << 12;
    QTest::newRow("sixteen pages from a file, twelve steps") << 16 << 12;
}

// Every lamp stands inside the page's margins, and no two parts overlap.
void TestSheet::partsStayOnThePage() {
    QFETCH(int, pages);
    QFETCH(int, steps);
    Project project = pagesProject(std::min(pages, 8), Action::Random);
    project.pageCount = static_cast<Value>(pages);
    SeededRandomSource random(7);
    const SheetLayout layout = sheetLayout(sheetContent(project, "x", steps, random));
    const QRectF inside(QPointF(30, 30), kSheetSize - QSizeF(60, 60));
    std::vector<QRectF> parts{layout.title, layout.subtitle, layout.randomNote, layout.footer};
    const auto unite = [](const auto &cells) {
        QRectF all;
        for (const QRectF &cell : cells)
            all = all.united(cell);
        return all;
    };
    parts.push_back(unite(layout.board.lamps));
    for (const auto &page : layout.pages)
        parts.push_back(unite(page.cells).united(page.title).united(page.action));
    for (std::size_t i = 0; i < layout.steps.size(); ++i)
        parts.push_back(unite(layout.steps[i].lamps).united(layout.stepLabels[i]));
    QCOMPARE(int(layout.pages.size()), pages);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        QVERIFY2(inside.contains(parts[i]), qPrintable(QStringLiteral("part %1").arg(i)));
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i].intersects(parts[j]),
                     qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
    }
}

// Each lamp shows its whole picture in its place, on a screen of any scale (the test runs again
// under QT_SCALE_FACTOR=2): the bevel at its edges as well as its middle.
void TestSheet::lampsAreWholeOnAnyScreen() {
    FixedRandom random({});
    const SheetContent content = sheetContent(pagesProject(1), "glider.tvm", 0, random);
    const SheetLayout layout = sheetLayout(content);
    const QImage sheet = render(content);
    for (const int n : {0, 1}) {
        const QRect place = QRectF(layout.board.lamps[n].topLeft() * kPixelsPerPoint,
                                   layout.board.lamps[n].size() * kPixelsPerPoint)
                                .toAlignedRect();
        const QImage expected = pictures()
                                    .icon(CellPictures::forBoard(content.project.board.at(n)))
                                    .pixmap(place.size(), 1.0)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        for (const double fx : {0.1, 0.5, 0.9})
            for (const double fy : {0.1, 0.5, 0.9}) {
                const QPoint at(int(fx * (place.width() - 1)), int(fy * (place.height() - 1)));
                const QColor want = expected.pixelColor(at);
                const QColor seen = sheet.pixelColor(place.topLeft() + at);
                const int off = std::max({std::abs(want.red() - seen.red()),
                                          std::abs(want.green() - seen.green()),
                                          std::abs(want.blue() - seen.blue())});
                QVERIFY2(off <= 16, qPrintable(QStringLiteral("lamp %1 at %2,%3: %4 for %5")
                                                   .arg(n)
                                                   .arg(fx)
                                                   .arg(fy)
                                                   .arg(seen.name(), want.name())));
            }
    }
}

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
