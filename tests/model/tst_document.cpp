// The document: every change is one undo step that gives back exactly the state before and
// after it, each step announces just what it changed, and the modified state follows the
// content against the last New, Open or Save.

#include <QSignalSpy>
#include <QtTest>

#include "model/document.h"
#include "support/board_text.h"
#include "support/state_text.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The signals of a document, recorded.
struct Announcements {
    explicit Announcements(Document &document)
        : board(&document, &Document::boardChanged),
          pages(&document, &Document::pagesChanged),
          mode(&document, &Document::modeChanged),
          modified(&document, &Document::modifiedChanged) {}

    // The cells of every boardChanged, or-ed together.
    quint64 cells() const {
        quint64 all = 0;
        for (const QList<QVariant> &call : board)
            all |= call.at(0).toULongLong();
        return all;
    }
    void clear() {
        board.clear();
        pages.clear();
        mode.clear();
        modified.clear();
    }

    QSignalSpy board;
    QSignalSpy pages;
    QSignalSpy mode;
    QSignalSpy modified;
};

using Edit = std::function<void(Document &)>;

}  // namespace

Q_DECLARE_METATYPE(Edit)

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void eachEditAnnouncesWhatItChanged_data();
    void eachEditAnnouncesWhatItChanged();
    void editThatChangesNothingLeavesNoStep();
    void boardEditEndsTheRunAndKeepsTheRestorePoint();
    void undoShowsThePageItChanges();
    void pageMovesDuringALiveEditAreNoPartOfIt();
    void modifiedFollowsTheContent();
    void startOverIsAFreshStart();
};

// For each edit: what it announces, and that undo and redo give the states before and after
// it and announce the same again.
void TestDocument::eachEditAnnouncesWhatItChanged_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<quint64>("cells");
    QTest::addColumn<bool>("pages");
    QTest::addColumn<bool>("mode");

    QTest::newRow("one cell") << Edit([](Document &d) {
        d.editBoard("cell", [](Board &b) { b(3, 2) = 1; });
    }) << (quint64{1} << 19) << false
                              << false;
    QTest::newRow("whole board") << Edit([](Document &d) {
        d.editBoard("all on", [](Board &b) { b.fill(1); });
    }) << kEveryCell << false << false;
    QTest::newRow("pattern of the page shown") << Edit([](Document &d) {
        d.editShownPage("fill", [](Pattern &p, Action &) { p.fill(kPatternOn); });
    }) << quint64{0} << true << false;
    QTest::newRow("page added") << Edit([](Document &d) {
        d.edit("add", [](EditableState &s) {
            s.project.pageCount = 2;
            s.pageShown = 2;
        });
    }) << quint64{0} << true << false;
    QTest::newRow("mode") << Edit([](Document &d) {
        d.edit("life", [](EditableState &s) { s.project.mode = Mode::Life; });
    }) << quint64{0} << false
                          << true;
    QTest::newRow("restore point only") << Edit([](Document &d) {
        d.edit("take", [](EditableState &s) {
            s.trialRun.restorePoint.fill(1);
            s.trialRun.restorePointHeld = true;
        });
    }) << quint64{0} << false << false;
}

void TestDocument::eachEditAnnouncesWhatItChanged() {
    QFETCH(Edit, edit);
    QFETCH(quint64, cells);
    QFETCH(bool, pages);
    QFETCH(bool, mode);

    Document document;
    const EditableState before = document.editableState();
    Announcements heard(document);
    edit(document);
    const EditableState after = document.editableState();
    QVERIFY(before != after);
    QCOMPARE(document.history().count(), 1);

    for (int round = 0; round < 2; ++round) {
        QCOMPARE(heard.cells(), cells);
        QCOMPARE(heard.board.size(), cells != 0 ? 1 : 0);
        QCOMPARE(heard.pages.size(), pages ? 1 : 0);
        QCOMPARE(heard.mode.size(), mode ? 1 : 0);
        heard.clear();
        document.undo();
        QCOMPARE(describe(document.editableState()), describe(before));
        QCOMPARE(heard.cells(), cells);
        heard.clear();
        document.redo();
        QCOMPARE(describe(document.editableState()), describe(after));
    }
}

void TestDocument::editThatChangesNothingLeavesNoStep() {
    Document document;
    Announcements heard(document);
    document.editBoard("all off", [](Board &b) { b.fill(0); });
    document.editShownPage("any", [](Pattern &p, Action &) { p.fill(kPatternAny); });
    QCOMPARE(document.history().count(), 0);
    QVERIFY(!document.isModified());
    QCOMPARE(heard.board.size() + heard.pages.size() + heard.modified.size(), 0);
}

void TestDocument::boardEditEndsTheRunAndKeepsTheRestorePoint() {
    Document document;
    const Board restorePoint = boardFrom({"#......."});
    document.edit("step", [&](EditableState &s) { s.trialRun = TrialRun{restorePoint, true, 5}; });
    document.editBoard("all off", [](Board &b) { b.fill(0); });  // the board was off already
    QCOMPARE(document.history().count(), 2);
    QVERIFY(!document.trialRun().restorePointHeld);
    QCOMPARE(document.trialRun().restorePoint, restorePoint);
    QCOMPARE(document.trialRun().stepCount, 0);
    document.undo();
    QVERIFY(document.trialRun().restorePointHeld);
    QCOMPARE(document.trialRun().stepCount, 5);
}

void TestDocument::undoShowsThePageItChanges() {
    Document document;
    document.edit("add", [](EditableState &s) {
        s.project.pageCount = 3;
        s.pageShown = 3;
    });
    document.editShownPage("page 3", [](Pattern &p, Action &a) {
        p.fill(kPatternOff);
        a = Action::Invert;
    });
    document.showPage(1);
    document.editBoard("cell", [](Board &b) { b(0, 0) = 1; });

    document.undo();  // the board: the page stays where the user went
    QCOMPARE(document.session().pageShown, Value(1));
    document.undo();  // page 3's pattern: page 3 comes back into view
    QCOMPARE(document.session().pageShown, Value(3));
    QCOMPARE(document.project().conditions.actions[3], Action::Nothing);
    document.undo();  // the added pages: back to page 1 of 1
    QCOMPARE(document.session().pageShown, Value(1));
    QCOMPARE(document.project().pageCount, Value(1));
    document.redo();
    document.redo();
    QCOMPARE(document.session().pageShown, Value(3));
    QCOMPARE(document.project().conditions.actions[3], Action::Invert);
}

// The user looks at other pages while a run goes on: its undo step holds the run's cells only,
// so undo leaves the page where the user went, and a run that changed nothing leaves no step.
void TestDocument::pageMovesDuringALiveEditAreNoPartOfIt() {
    Document document;
    document.startLiveEdit("run");
    document.continueLiveEdit([](EditableState &s) { s.project.board(0, 0) = 1; });
    document.showPage(3);
    document.finishLiveEdit();
    document.undo();
    QCOMPARE(document.session().pageShown, Value(3));
    QCOMPARE(document.project().board(0, 0), Value(0));

    document.startLiveEdit("run");
    document.showPage(5);
    document.finishLiveEdit();
    QCOMPARE(document.history().count(), 1);
    QVERIFY(document.canRedo());
}

void TestDocument::modifiedFollowsTheContent() {
    Document document;
    QSignalSpy modified(&document, &Document::modifiedChanged);
    auto toggle = [&document] {
        document.editBoard("cell", [](Board &b) { b(5, 5) = b(5, 5) == 0 ? 1 : 0; });
    };
    toggle();
    QVERIFY(document.isModified());
    toggle();  // the content is as saved again, though two steps were made
    QVERIFY(!document.isModified());
    document.undo();
    QVERIFY(document.isModified());
    document.undo();
    QVERIFY(!document.isModified());
    QCOMPARE(modified.size(), 4);

    // The restore point is no part of the project.
    document.edit("run", [](EditableState &s) { s.trialRun.restorePointHeld = true; });
    QVERIFY(!document.isModified());

    toggle();
    document.markSaved(QStringLiteral("/tmp/a.tvm"));
    QVERIFY(!document.isModified());
    QCOMPARE(document.session().fileName, QStringLiteral("/tmp/a.tvm"));
    document.undo();  // away from what was saved
    QVERIFY(document.isModified());
}

void TestDocument::startOverIsAFreshStart() {
    Document document;
    document.editBoard("cell", [](Board &b) { b(0, 0) = 1; });
    document.edit("run", [](EditableState &s) {
        s.trialRun = TrialRun{boardFrom({"########"}), true};
        s.project.pageCount = 4;
        s.pageShown = 4;
    });
    Announcements heard(document);
    Project opened;
    opened.mode = Mode::Life;
    opened.board(7, 7) = 1;
    document.startOver(opened, QStringLiteral("/tmp/b.tvm"));

    QCOMPARE(document.project(), opened);
    QCOMPARE(document.session().pageShown, Value(1));
    QVERIFY(!document.trialRun().restorePointHeld);
    QCOMPARE(boardText(document.trialRun().restorePoint)[0], "########");  // kept
    QCOMPARE(document.history().count(), 0);
    QVERIFY(!document.isModified());
    QCOMPARE(heard.cells(), kEveryCell);
    QCOMPARE(heard.pages.size(), 1);
    QCOMPARE(heard.mode.size(), 1);
}

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
