// The status bar's labels that change at every step: each shows its whole text, and a text no
// longer than one shown before leaves the bar's layout alone.

#include <QHBoxLayout>
#include <QtTest>

#include "app/steady_label.h"

using namespace tavimo;

class TestSteadyLabel : public QObject {
    Q_OBJECT

private slots:
    void showsEveryTextWhole_data();
    void showsEveryTextWhole();
    void sameLengthKeepsTheLayout();
};

void TestSteadyLabel::showsEveryTextWhole_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("steps counted up")
        << QStringList({"0 手目", "1 手目", "9 手目", "10 手目", "11 手目", "100 手目"});
    QTest::newRow("narrow digits, then wide")
        << QStringList({"1 手目", "11 手目", "88 手目", "111 手目", "888 手目"});
    QTest::newRow("lamps switched")
        << QStringList({"点灯 +1 / 消灯 -1", "点灯 +14 / 消灯 -3", "点灯 +8 / 消灯 -10"});
    QTest::newRow("shorter after longer") << QStringList({"Step 1000", "Step 9", "12 手目"});
}

// At every text, and after the font grows (as at a zoom), the label is as wide as its text.
void TestSteadyLabel::showsEveryTextWhole() {
    QFETCH(QStringList, texts);
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    auto *label = new SteadyLabel(&bar);
    layout->addWidget(label);
    bar.show();
    for (const QString &text : texts) {
        label->setSteadyText(text);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(label->text(), text);
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(text));
    }
    QFont larger = label->font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 3);
    label->setFont(larger);
    label->setSteadyText(texts.first());
    QCoreApplication::sendPostedEvents();
    QVERIFY(label->width() >= label->sizeHint().width());
}

// A new count of the same length is shown without laying out the bar again.
void TestSteadyLabel::sameLengthKeepsTheLayout() {
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    auto *label = new SteadyLabel(&bar);
    layout->addWidget(label);
    bar.show();
    label->setSteadyText(QStringLiteral("10 手目"));
    QCoreApplication::sendPostedEvents();
    const QRect before = label->geometry();
    label->setSteadyText(QStringLiteral("11 手目"));
    QVERIFY(!layout->geometry().isNull());
    QCOMPARE(label->minimumSize(), label->maximumSize());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(label->geometry(), before);
}

QTEST_MAIN(TestSteadyLabel)
#include "tst_steady_label.moc"
