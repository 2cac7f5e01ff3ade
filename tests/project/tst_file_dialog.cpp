// The desktop file dialog as the file commands show it: its one filter reads as all files
// and lists every file, also one whose name has no dot.

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include "project/file_dialog.h"
#include "project/qt_file_dialog.h"

using namespace tavimo;

class TestFileDialog : public QObject {
    Q_OBJECT

private slots:
    void filterReadsAsAllFilesAndListsEveryFile();
};

void TestFileDialog::filterReadsAsAllFilesAndListsEveryFile() {
    QTemporaryDir dir;
    const QStringList names{"plain", "with.dot"};
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QFileDialog dialog;
    dialog.setOptions(QtFileDialog::options() | QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(projectFileFilter());
    dialog.setDirectory(dir.path());

    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(types->count(), 1);
    QCOMPARE(types->currentText(), QStringLiteral("全てのファイル(*.*)"));

    auto *model = dialog.findChild<QFileSystemModel *>();
    QVERIFY(model);
    const QModelIndex folder = model->index(dir.path());
    QTRY_COMPARE(model->rowCount(folder), 2);
    QStringList listed;
    for (int row = 0; row < model->rowCount(folder); ++row)
        listed << model->index(row, 0, folder).data().toString();
    listed.sort();
    QCOMPARE(listed, (QStringList{"plain", "with.dot"}));
}

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
