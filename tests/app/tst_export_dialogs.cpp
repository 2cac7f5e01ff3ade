// The desktop's dialogs of pattern travel: the export dialog offers a filter for each type and
// tells which was chosen, starting at the name and type it is given; the options show only
// what their type uses, offer one whole loop only when one is known, and answer what is shown;
// the progress of a long export has a button that stops it.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/export_options_dialog.h"
#include "app/qt_pattern_dialogs.h"

using namespace tavimo;

Q_DECLARE_METATYPE(tavimo::ExportFormat)

namespace {

// A widget dialog, since the tests look into it.
void useWidgets(QFileDialog &dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

// Answers the modal dialog that shows next: accepted, or rejected.
void whenDialogShows(bool accept) {
    QTimer::singleShot(0, [accept] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

}  // namespace

class TestExportDialogs : public QObject {
    Q_OBJECT

private slots:
    void exportOffersAFilterForEachType();
    void exportStartsAtTheNameAndType();
    void optionsShowWhatTheirTypeUses_data();
    void optionsShowWhatTheirTypeUses();
    void wholeLoopOnlyWhenOneIsKnown();
    void optionsAnswerWhatIsShown();
    void progressStopsTheExport();
};

void TestExportDialogs::exportOffersAFilterForEachType() {
    QCOMPARE(QtPatternDialogs::exportFilters(),
             QStringList({"RLE (*.rle)", "プレーンテキスト (*.cells)", "PNG 画像 (*.png)",
                          "SVG 画像（印刷用） (*.svg)", "アニメーション GIF (*.gif)",
                          "C ヘッダー (*.h)"}));
    QCOMPARE(QtPatternDialogs::importFilters(),
             QStringList({"模様ファイル (*.rle *.cells *.lif *.life)", "すべてのファイル (*)"}));
    QtPatternDialogs dialogs;
    for (const ExportFormat format : kExportFormats) {
        QFileDialog dialog;
        useWidgets(dialog);
        dialogs.setUpExport(dialog, {QStringLiteral("x"), format});
        QCOMPARE(QtPatternDialogs::chosenFormat(dialog), format);
    }
}

// An absolute name shows its folder; a name alone shows the folder last used.
void TestExportDialogs::exportStartsAtTheNameAndType() {
    QTemporaryDir project;
    QTemporaryDir last;
    QtPatternDialogs dialogs;
    dialogs.startIn(last.path());
    QFileDialog absolute;
    useWidgets(absolute);
    dialogs.setUpExport(absolute, {project.filePath("glider.gif"), ExportFormat::Gif});
    QCOMPARE(absolute.directory().absolutePath(), project.path());
    QCOMPARE(absolute.selectedFiles().value(0), project.filePath("glider.gif"));
    QCOMPARE(absolute.acceptMode(), QFileDialog::AcceptSave);
    QFileDialog alone;
    useWidgets(alone);
    dialogs.setUpExport(alone, {QStringLiteral("無題.rle"), ExportFormat::Rle});
    QCOMPARE(alone.directory().absolutePath(), last.path());
    QCOMPARE(QtPatternDialogs::chosenFormat(alone), ExportFormat::Rle);
}

void TestExportDialogs::optionsShowWhatTheirTypeUses_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("PNG") << ExportFormat::Png << QStringList{"scale"};
    QTest::newRow("GIF") << ExportFormat::Gif
                         << QStringList{"scale", "steps", "wholeLoop", "speed"};
    QTest::newRow("C header") << ExportFormat::CHeader << QStringList{"bit7", "bit0"};
}

void TestExportDialogs::optionsShowWhatTheirTypeUses() {
    QFETCH(ExportFormat, format);
    QFETCH(QStringList, shown);
    ExportOptionsDialog dialog({format, 31, 20}, ExportOptions{});
    for (const char *name : {"scale", "steps", "wholeLoop", "speed", "bit7", "bit0"})
        QCOMPARE(dialog.findChild<QWidget *>(name) != nullptr, shown.contains(name));
    if (format == ExportFormat::Gif)
        QCOMPARE(dialog.findChild<QLabel *>("speed")->text(),
                 QStringLiteral("1 コマは 1 手の時間です：20 手/秒（実行 › 速度）"));
}

void TestExportDialogs::wholeLoopOnlyWhenOneIsKnown() {
    ExportOptions start;
    start.wholeLoop = true;
    ExportOptionsDialog unknown({ExportFormat::Gif, -1, 5}, start);
    auto *loop = unknown.findChild<QCheckBox *>("wholeLoop");
    QVERIFY(!loop->isEnabled());
    QVERIFY(!loop->isChecked());
    QVERIFY(!unknown.options().wholeLoop);

    ExportOptionsDialog known({ExportFormat::Gif, 31, 5}, start);
    loop = known.findChild<QCheckBox *>("wholeLoop");
    QVERIFY(loop->isEnabled() && loop->isChecked());
    QCOMPARE(loop->text(), QStringLiteral("一周分(&W)（31 手）"));
    QVERIFY(!known.findChild<QSpinBox *>("steps")->isEnabled());
    loop->setChecked(false);
    QVERIFY(known.findChild<QSpinBox *>("steps")->isEnabled());
}

// What the user set is what the dialog answers; a cancel answers nothing.
void TestExportDialogs::optionsAnswerWhatIsShown() {
    ExportOptionsDialog gif({ExportFormat::Gif, -1, 5}, ExportOptions{});
    QCOMPARE(gif.findChild<QSpinBox *>("steps")->value(), 32);
    QCOMPARE(gif.findChild<QSpinBox *>("steps")->maximum(), 10000);
    gif.findChild<QComboBox *>("scale")->setCurrentIndex(2);
    gif.findChild<QSpinBox *>("steps")->setValue(1000);
    ExportOptions expected;
    expected.scale = 3;
    expected.steps = 1000;
    QCOMPARE(gif.options(), expected);

    ExportOptionsDialog header({ExportFormat::CHeader, -1, 5}, ExportOptions{});
    QVERIFY(header.findChild<QRadioButton *>("bit7")->isChecked());
    header.findChild<QRadioButton *>("bit0")->setChecked(true);
    QCOMPARE(header.options().bitOrder, RowBitOrder::LeftmostInBit0);

    QtPatternDialogs dialogs;
    ExportOptions start;
    start.scale = 4;
    whenDialogShows(true);
    QCOMPARE(dialogs.askOptions({ExportFormat::Png, -1, 5}, start), std::optional(start));
    whenDialogShows(false);
    QCOMPARE(dialogs.askOptions({ExportFormat::Png, -1, 5}, start), std::nullopt);
}

void TestExportDialogs::progressStopsTheExport() {
    QtPatternDialogs dialogs;
    bool stopped = false;
    dialogs.startProgress(100, [&stopped] { stopped = true; });
    dialogs.showProgress(40, 80);
    QProgressDialog *progress = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("exportProgress"))
            progress = qobject_cast<QProgressDialog *>(widget);
    QVERIFY(progress != nullptr);
    QCOMPARE(progress->value(), 40);
    QCOMPARE(progress->maximum(), 80);
    progress->findChild<QPushButton *>()->click();
    QVERIFY(stopped);
    dialogs.endProgress();
}

QTEST_MAIN(TestExportDialogs)
#include "tst_export_dialogs.moc"
