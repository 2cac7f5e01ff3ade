// The printable sheet from the real window: ファイル › PDF に書き出す… and 印刷… (Ctrl+P) ask for
// the steps of the strip, then for the file or the printer, and give one A4 page with the
// project's name and mode, the board and every page in use. The PDF is read back with the
// poppler tools: its page count and size, its words, and its lamps at 300 dots to the inch.

#include <QAction>
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

#include "sheet/sheet.h"
#include "support/lamp_colours.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// What a poppler tool prints about file; fails the test when the tool does not run.
QString popplerSays(const QString &tool, const QStringList &arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s did not run: %s", qPrintable(tool), qPrintable(process.errorString()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of the PDF. The fonts name some ideographs by their look-alikes among the radicals
// (U+2F3F for 手), which the compatibility form turns back.
QString pdfWords(const QString &pdf) {
    return popplerSays(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

// The PDF's one page as a picture at 300 dots to the inch.
QImage pageImage(const QString &pdf, const QTemporaryDir &folder) {
    const QString stem = folder.filePath(QStringLiteral("page"));
    popplerSays(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"),
                                             QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".ppm"));
}

// Draws a glider and three pages in use, each with a pattern and action of its own.
void drawProject(const WindowFixture &f) {
    for (const int n : {1, 10, 16, 17, 18})
        f.click(QStringLiteral("Command1(%1)").arg(n));
    f.click("Command6(0)");  // any -> off
    f.click("Option3(0)");
    f.click("Command11");  // page 2
    f.click("Command9");   // every cell on
    f.click("Option3(2)");
    f.click("Command11");  // page 3
    f.click("Command6(4)");
    f.click("Command6(4)");  // any -> off -> on
    f.click("Option3(1)");
}

QString message(const WindowFixture &f) {
    return f.control<QPlainTextEdit>("Text1")->toPlainText();
}

// Checks the PDF: one A4 page holding the project's name, its mode, each page in use (and no
// other), the strip's title, and every lamp of the board and of the pages as the project has it.
void checkSheet(const QString &pdf, const Project &project, const QString &name, int steps) {
    const QString info = popplerSays(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString words = pdfWords(pdf);
    QVERIFY2(words.contains(name), qPrintable(words));
    QVERIFY(words.contains(QStringLiteral("通常モード")));
    for (int page = 1; page <= 9; ++page)
        QCOMPARE(words.contains(QStringLiteral("条件 %1\n").arg(page)), page <= project.pageCount);
    QCOMPARE(words.contains(QStringLiteral("このあとの %1 手").arg(steps)), steps > 0);

    QTemporaryDir folder;
    const QImage sheet = pageImage(pdf, folder);
    QVERIFY(!sheet.isNull());
    const double scale = sheet.width() / kSheetSize.width();
    SeededRandomSource random(1);
    const SheetLayout layout = sheetLayout(sheetContent(project, name, steps, random));
    for (int n = 0; n < kBoardCells; ++n)
        QCOMPARE(cellAt(sheet, layout.board.lamps[n].center() * scale),
                 seenFor(CellPictures::forBoard(project.board.at(n))));
    QCOMPARE(int(layout.pages.size()), int(project.pageCount));
    for (const SheetLayout::PagePlace &place : layout.pages)
        for (int k = 0; k < kPatternCells; ++k)
            QCOMPARE(
                cellAt(sheet, place.cells[k].center() * scale),
                seenFor(CellPictures::forPattern(project.conditions.patterns[place.page].at(k))));
}

}  // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void pdfHoldsTheBoardAndEveryPageInUse();
    void printingGoesThroughThePrintDialog();
    void cancelsLeaveEverythingAsItWas();
    void pdfThatCannotBeWrittenIsNamed();
    void randomStripIsSaidToBeOneRun();
};

// The PDF goes beside the project's file under its name unless the user chooses otherwise; a run
// stops first.
void TestPrint::pdfHoldsTheBoardAndEveryPageInUse() {
    WindowFixture f;
    drawProject(f);
    QTemporaryDir folder;
    f.dialog->answers << folder.filePath("lesson.tvm");
    f.trigger("savenewfile");
    f.trigger("runContinuously");
    f.sheetDialogs->steps_ = 5;
    f.sheetDialogs->pdfFile = folder.filePath("sheet.pdf");
    f.trigger("exportPdf");
    QVERIFY(!f.control<QAction>("runContinuously")->isChecked());
    QCOMPARE(f.sheetDialogs->titles, QStringList{"PDF に書き出す"});
    QCOMPARE(f.sheetDialogs->suggestions, QStringList{folder.filePath("lesson.pdf")});
    QCOMPARE(message(f),
             QStringLiteral("「%1」に書き出しました。").arg(folder.filePath("sheet.pdf")));
    checkSheet(folder.filePath("sheet.pdf"), f.project(), "lesson.tvm", 5);
}

// Ctrl+P asks for the steps (starting from those chosen last), then the printer, on A4 paper.
void TestPrint::printingGoesThroughThePrintDialog() {
    WindowFixture f;
    drawProject(f);
    QTemporaryDir folder;
    f.sheetDialogs->steps_ = 12;
    f.sheetDialogs->pdfFile = folder.filePath("first.pdf");
    f.trigger("exportPdf");
    f.sheetDialogs->printTo = folder.filePath("printed.pdf");
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(f.sheetDialogs->titles, (QStringList{"PDF に書き出す", "印刷"}));
    QCOMPARE(f.sheetDialogs->shownSteps.last(), 12);
    QCOMPARE(f.sheetDialogs->printersAsked, 1);
    QCOMPARE(f.sheetDialogs->pageSizes, QList<QPageSize::PageSizeId>{QPageSize::A4});
    QCOMPARE(message(f), QStringLiteral("印刷しました。"));
    checkSheet(folder.filePath("printed.pdf"), f.project(), "無題", 12);
}

// A cancel at any question prints and writes nothing, and says nothing.
void TestPrint::cancelsLeaveEverythingAsItWas() {
    WindowFixture f;
    QTemporaryDir folder;
    f.sheetDialogs->steps_ = std::nullopt;
    f.sheetDialogs->pdfFile = folder.filePath("no.pdf");
    f.sheetDialogs->printTo = folder.filePath("no.pdf");
    f.trigger("exportPdf");
    f.trigger("print");
    QVERIFY(f.sheetDialogs->suggestions.isEmpty());
    QCOMPARE(f.sheetDialogs->printersAsked, 0);
    f.sheetDialogs->steps_ = 2;
    f.sheetDialogs->pdfFile.clear();
    f.sheetDialogs->printTo.clear();
    f.trigger("exportPdf");
    f.trigger("print");
    QCOMPARE(f.sheetDialogs->printersAsked, 1);
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(message(f).isEmpty());
}

// A PDF that cannot be written (its folder is missing) says so with the file's name.
void TestPrint::pdfThatCannotBeWrittenIsNamed() {
    WindowFixture f;
    QTemporaryDir folder;
    const QString missing = folder.filePath("no/such/folder/sheet.pdf");
    f.sheetDialogs->pdfFile = missing;
    f.trigger("exportPdf");
    QVERIFY2(message(f).startsWith(QStringLiteral("「%1」に書き出せませんでした：").arg(missing)),
             qPrintable(message(f)));
}

// A page with a random action: the strip is one run, and the sheet says so.
void TestPrint::randomStripIsSaidToBeOneRun() {
    std::vector<double> draws(64 * 12, 0.75);
    WindowFixture f(draws);
    f.click("Option3(3)");
    QTemporaryDir folder;
    f.sheetDialogs->steps_ = 3;
    f.sheetDialogs->pdfFile = folder.filePath("random.pdf");
    f.trigger("exportPdf");
    const QString words = pdfWords(folder.filePath("random.pdf"));
    QVERIFY2(words.contains(QStringLiteral("ランダムの動作があるため、この列は実行の一例です")),
             qPrintable(words));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
