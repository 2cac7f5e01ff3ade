// The desktop's save question: its text names the project, its three buttons answer as they
// say, and Escape answers キャンセル.

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

#include "app/qt_save_prompt.h"
#include "support/message_box.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::SaveAnswer)

class TestSavePrompt : public QObject {
    Q_OBJECT

private slots:
    void buttonsAnswer_data();
    void buttonsAnswer();
};

void TestSavePrompt::buttonsAnswer_data() {
    QTest::addColumn<QString>("press");  // a button's text, or "Escape"
    QTest::addColumn<SaveAnswer>("answer");
    QTest::newRow("保存") << "保存" << SaveAnswer::Save;
    QTest::newRow("保存しない") << "保存しない" << SaveAnswer::Discard;
    QTest::newRow("キャンセル") << "キャンセル" << SaveAnswer::Cancel;
    QTest::newRow("Escape") << "Escape" << SaveAnswer::Cancel;
}

void TestSavePrompt::buttonsAnswer() {
    QFETCH(QString, press);
    QFETCH(SaveAnswer, answer);

    QString question;
    QStringList buttons;
    // Once the box shows, read it and answer it.
    whenMessageBoxShows([&](QMessageBox &box) {
        question = box.text();
        for (QAbstractButton *button : box.buttons())
            buttons << button->text();
        if (press == "Escape") {
            QTest::keyClick(&box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box.buttons())
            if (button->text() == press)
                button->click();
    });
    QtSavePrompt prompt;
    QCOMPARE(prompt.askToSave(QStringLiteral("glider.tvm")), answer);
    QCOMPARE(question, QStringLiteral("「glider.tvm」への変更を保存しますか？"));
    buttons.sort();
    QStringList expected{"保存", "保存しない", "キャンセル"};
    expected.sort();
    QCOMPARE(buttons, expected);
}

QTEST_MAIN(TestSavePrompt)
#include "tst_save_prompt.moc"
