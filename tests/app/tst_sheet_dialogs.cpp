// The question of printing that the editor asks itself: how many steps the strip shows, 0 to
// 12, starting from the number last chosen; a cancel answers nothing.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "app/qt_sheet_dialogs.h"

using namespace tavimo;

class TestSheetDialogs : public QObject {
    Q_OBJECT

private slots:
    void stepsAreAskedWithinTheirRange_data();
    void stepsAreAskedWithinTheirRange();
};

void TestSheetDialogs::stepsAreAskedWithinTheirRange_data() {
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("answer");  // -1: none
    QTest::newRow("nine, OK") << 9 << true << 9;
    QTest::newRow("twelve, OK") << 12 << true << 12;
    QTest::newRow("none, OK") << 0 << true << 0;
    QTest::newRow("nine, cancelled") << 9 << false << -1;
}

void TestSheetDialogs::stepsAreAskedWithinTheirRange() {
    QFETCH(int, typed);
    QFETCH(bool, accepted);
    QFETCH(int, answer);
    QtSheetDialogs dialogs;
    int shownFirst = -1;
    QString title;
    // Answers the dialog once it shows, as a user does.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        title = dialog->windowTitle();
        auto *steps = dialog->findChild<QSpinBox *>(QStringLiteral("steps"));
        QVERIFY(steps != nullptr);
        shownFirst = steps->value();
        QCOMPARE(steps->minimum(), 0);
        QCOMPARE(steps->maximum(), 12);
        steps->selectAll();
        QTest::keyClicks(steps, QString::number(typed));
        steps->interpretText();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        buttons->button(accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    const std::optional<int> got = dialogs.askSteps(nullptr, QStringLiteral("印刷"), 6);
    QCOMPARE(title, QStringLiteral("印刷"));
    QCOMPARE(shownFirst, 6);
    QCOMPARE(got.value_or(-1), answer);
}

QTEST_MAIN(TestSheetDialogs)
#include "tst_sheet_dialogs.moc"
