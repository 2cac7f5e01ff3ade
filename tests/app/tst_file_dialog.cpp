// The desktop file dialog as the file commands show it: project files first and all files
// second, the latter listing also a name without a dot; a save starts at the name it is given,
// or in the folder last used, and tells which kind of file was chosen. The question before a
// file is replaced names it and keeps it unless 置き換える is pressed.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/qt_file_dialog.h"
#include "support/message_box.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::FileFilter)

namespace {

// The names dialog lists in folder, in order.
QStringList listed(QFileDialog &dialog, const QString &folder) {
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!model)
        return {};
    const QModelIndex index = model->index(folder);
    QStringList names;
    for (int row = 0; row < model->rowCount(index); ++row)
        names << model->index(row, 0, index).data().toString();
    names.sort();
    return names;
}

// A widget dialog, since the tests look into it.
void useWidgets(QFileDialog &dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

}  // namespace

class TestFileDialog : public QObject {
    Q_OBJECT

private slots:
    void filtersOfferProjectsFirstThenEveryFile();
    void saveStartsAtTheGivenName_data();
    void saveStartsAtTheGivenName();
    void saveTellsTheKindChosen_data();
    void saveTellsTheKindChosen();
    void replaceQuestionKeepsTheFileUnlessTold_data();
    void replaceQuestionKeepsTheFileUnlessTold();
};

void TestFileDialog::filtersOfferProjectsFirstThenEveryFile() {
    QTemporaryDir dir;
    for (const char *name : {"plain", "with.dot", "glider.tvm"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QtFileDialog files;
    files.startIn(dir.path());
    QFileDialog dialog;
    useWidgets(dialog);
    files.setUpSave(dialog, SaveChoice{});

    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(0), QStringLiteral("Tavimo プロジェクト (*.tvm)"));
    QCOMPARE(types->itemText(1), QStringLiteral("すべてのファイル (*)"));
    QCOMPARE(types->currentIndex(), 0);
    QTRY_COMPARE(listed(dialog, dir.path()), QStringList{"glider.tvm"});

    dialog.selectNameFilter(types->itemText(1));
    QTRY_COMPARE(listed(dialog, dir.path()), (QStringList{"glider.tvm", "plain", "with.dot"}));
}

void TestFileDialog::saveStartsAtTheGivenName_data() {
    QTest::addColumn<QString>("name");  // in the test's folder; "" for none
    QTest::addColumn<FileFilter>("filter");
    QTest::addColumn<QString>("shown");  // the name in the dialog's name field
    QTest::newRow("no name: the folder last used") << "" << FileFilter::Project << "";
    QTest::newRow("a project") << "sub/glider.tvm" << FileFilter::Project << "glider.tvm";
    QTest::newRow("a name without a dot, all files")
        << "sub/glider" << FileFilter::AllFiles << "glider";
}

void TestFileDialog::saveStartsAtTheGivenName() {
    QFETCH(QString, name);
    QFETCH(FileFilter, filter);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QTemporaryDir other;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QtFileDialog files;
    files.startIn(other.path());
    QFileDialog dialog;
    useWidgets(dialog);
    files.setUpSave(dialog, SaveChoice{name.isEmpty() ? name : dir.filePath(name), filter});

    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.directory().absolutePath(),
             name.isEmpty() ? other.path() : dir.filePath("sub"));
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    QCOMPARE(field->text(), shown);
    QCOMPARE(QtFileDialog::chosenFilter(dialog), filter);
}

// The user types a name, picks a kind in the list and presses save.
void TestFileDialog::saveTellsTheKindChosen_data() {
    QTest::addColumn<int>("picked");  // the row of the kind list
    QTest::addColumn<FileFilter>("filter");
    QTest::newRow("project files") << 0 << FileFilter::Project;
    QTest::newRow("all files") << 1 << FileFilter::AllFiles;
}

void TestFileDialog::saveTellsTheKindChosen() {
    QFETCH(int, picked);
    QFETCH(FileFilter, filter);
    QTemporaryDir dir;
    QtFileDialog files;
    files.startIn(dir.path());
    QFileDialog dialog;
    useWidgets(dialog);
    const FileFilter other =
        filter == FileFilter::Project ? FileFilter::AllFiles : FileFilter::Project;
    files.setUpSave(dialog, SaveChoice{QString(), other});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    types->setFocus();
    QTest::keyClick(types, picked == 0 ? Qt::Key_Home : Qt::Key_End);
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    field->setFocus();
    QTest::keyClicks(field, "glider");
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath("glider")});
    QCOMPARE(QtFileDialog::chosenFilter(dialog), filter);
}

void TestFileDialog::replaceQuestionKeepsTheFileUnlessTold_data() {
    QTest::addColumn<QString>("press");  // a button's text, or a key: "Escape", "Return"
    QTest::addColumn<bool>("replace");
    QTest::newRow("置き換える") << "置き換える" << true;
    QTest::newRow("置き換えない") << "置き換えない" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Return") << "Return" << false;
}

void TestFileDialog::replaceQuestionKeepsTheFileUnlessTold() {
    QFETCH(QString, press);
    QFETCH(bool, replace);
    QString question;
    whenMessageBoxShows([&](QMessageBox &box) {
        question = box.text();
        if (press == "Escape" || press == "Return") {
            QTest::keyClick(&box, press == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton *button : box.buttons())
            if (button->text() == press)
                button->click();
    });
    QtFileDialog files;
    QCOMPARE(files.mayReplace(QStringLiteral("/some/folder/glider.tvm")), replace);
    QCOMPARE(question, QStringLiteral("「glider.tvm」はすでにあります。置き換えますか？"));
}

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
