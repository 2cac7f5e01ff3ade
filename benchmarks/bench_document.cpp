// What an edit costs: one click with its undo step and its redraw, and the memory that a long
// history holds. Run by hand: build/bin/bench_document (not part of the test run).
//
//   editWithUndoStepAndRedraw   a board cell click and a whole-board "ランダム" through the real
//                               window: the edit, its undo step and the redraw
//   patternEdits                copy, paste, shift, turn and mirror of a random board through the
//                               real window's menu items: the edit, its undo step and the redraw
//                               (copy: RLE, .cells and the picture on the clipboard; paste: the
//                               clipboard's text, two boards in turn, set and pasted)
//   undoAndRedo                 taking the random board back and doing it again
//   historyMemory               the heap that 10 000 undo steps hold, from the smallest edit
//                               (one cell) to the largest board edit (every cell); in MB

#include <malloc.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <cstdio>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"

using namespace tavimo;

namespace {

constexpr int kHistorySteps = 10000;

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

}  // namespace

class BenchDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void editWithUndoStepAndRedraw_data();
    void editWithUndoStepAndRedraw();
    void patternEdits_data();
    void patternEdits();
    void undoAndRedo();
    void historyMemory_data();
    void historyMemory();

private:
    std::unique_ptr<MainWindow> makeWindow() const {
        auto window = std::make_unique<MainWindow>(*pictures_, systemServices());
        window->show();
        return window;
    }
    static QAbstractButton *button(MainWindow &window, const QString &name) {
        return window.findChild<QAbstractButton *>(name);
    }

    std::optional<CellPictures> pictures_;
};

void BenchDocument::initTestCase() {
    QString error;
    pictures_ = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    QVERIFY2(pictures_, qPrintable(error));
}

void BenchDocument::editWithUndoStepAndRedraw_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("board cell") << "Command1(27)";
    QTest::newRow("board at random") << "Command5";
    QTest::newRow("pattern cell") << "Command6(4)";
}

void BenchDocument::editWithUndoStepAndRedraw() {
    QFETCH(QString, button);
    auto window = makeWindow();
    QAbstractButton *target = BenchDocument::button(*window, button);
    QBENCHMARK {
        target->click();
    }
}

void BenchDocument::undoAndRedo() {
    auto window = makeWindow();
    button(*window, "Command5")->click();
    Document &document = window->document();
    QBENCHMARK {
        document.undo();
        document.redo();
    }
}

void BenchDocument::patternEdits_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("copy") << "copyBoard";
    QTest::newRow("paste") << "pasteBoard";
    QTest::newRow("shift") << "shiftLeft";
    QTest::newRow("turn") << "turnRight";
    QTest::newRow("mirror") << "mirrorLeftRight";
}

void BenchDocument::patternEdits() {
    QFETCH(QString, item);
    auto window = makeWindow();
    button(*window, "Command5")->click();
    QAction *action = window->findChild<QAction *>(item);
    QVERIFY(action != nullptr);
    const QString boards[] = {QStringLiteral("x = 3, y = 3\nbo$2bo$3o!\n"),
                              QStringLiteral("x = 8, y = 8\n8o$o6bo$o6bo$8o!\n")};
    const bool paste = item == QLatin1String("pasteBoard");
    int turn = 0;
    const int steps = window->document().history().count();
    QBENCHMARK {
        if (paste)
            QGuiApplication::clipboard()->setText(boards[++turn % 2]);
        action->trigger();
    }
    QVERIFY(item == QLatin1String("copyBoard") || window->document().history().count() > steps);
}

void BenchDocument::historyMemory_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("board cell") << "Command1(27)";
    QTest::newRow("board at random") << "Command5";
    QTest::newRow("invert, every cell") << "Command4";
}

void BenchDocument::historyMemory() {
    QFETCH(QString, button);
    auto window = makeWindow();
    QAbstractButton *target = BenchDocument::button(*window, button);
    const std::size_t before = heapInUse();
    for (int i = 0; i < kHistorySteps; ++i)
        target->click();
    const std::size_t held = heapInUse() - before;
    QCOMPARE(window->document().history().count(), kHistorySteps);
    std::printf("%s: %d undo steps hold %.2f MB (%zu bytes a step)\n", qPrintable(button),
                kHistorySteps, held / (1024.0 * 1024.0), held / kHistorySteps);
}

QTEST_MAIN(BenchDocument)
#include "bench_document.moc"
