// The link buttons of the real window against a scripted device: the controls that could
// start a second operation rest while one runs, and what the device sends back is shown.

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include "support/board_text.h"
#include "support/fake_serial_port.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// A window whose link talks to a fake port.
struct LinkedWindow {
    LinkedWindow() : f(std::make_unique<WindowFixture>(std::vector<double>{}, fakeLink(&fake))) {}
    // The device answers the request "00" with reply.
    void replyWith(const QByteArray &reply) const { test::replyWith(*fake, reply); }
    QString message() const { return f->control<QPlainTextEdit>("Text1")->toPlainText(); }
    bool linkControlsEnabled() const {
        return f->button("Command15")->isEnabled() && f->button("Command16")->isEnabled() &&
               f->control<QMenu>("portnum")->isEnabled();
    }

    FakeSerialPort *fake = nullptr;
    std::unique_ptr<WindowFixture> f;
};

}  // namespace

class TestWindowLink : public QObject {
    Q_OBJECT

private slots:
    void portMenuTellsTheDevices();
    void transferRestsTheLinkControlsUntilItEnds();
    void readInShowsTheLifeGameBoard();
    void readInShowsTheConditionsOnPageOne();
    void failedReadInChangesNothing();
};

void TestWindowLink::portMenuTellsTheDevices() {
    LinkedWindow w;
    auto *portnum = w.f->control<QMenu>("portnum");
    QVERIFY(portnum->toolTipsVisible());
    portnum->popup(QPoint(0, 0));  // the ports are looked up as the menu opens
    portnum->close();
    for (int i = 1; i <= 9; ++i)
        QVERIFY(w.f->control<QAction>(QStringLiteral("com(%1)").arg(i))
                    ->toolTip()
                    .contains(QStringLiteral("/dev/fake-COM%1").arg(i)));
}

void TestWindowLink::transferRestsTheLinkControlsUntilItEnds() {
    LinkedWindow w;
    w.fake->device = [](FakeSerialPort &port, const QByteArray &) { port.arrive("k"); };
    w.f->click("Command1(0)");
    w.f->click("Option3(0)");
    w.f->trigger("com(4)");
    w.f->click("Command15");
    QVERIFY(!w.linkControlsEnabled());
    QTRY_COMPARE(w.message(), QStringLiteral("転送しました"));
    QVERIFY(w.linkControlsEnabled());
    QCOMPARE(w.fake->written, QByteArray("01"
                                         "00000000000000"
                                         "80"
                                         "aaaa90"));
    QVERIFY(!w.fake->isOpen());
}

void TestWindowLink::readInShowsTheLifeGameBoard() {
    LinkedWindow w;
    w.replyWith("0ff0100000000000000");
    w.f->click("Command11");  // page 2 of 2, kept by a life game reply
    w.f->click("Command16");
    QVERIFY(!w.linkControlsEnabled());
    QTRY_COMPARE(w.message(), QStringLiteral("読みこみました"));
    QVERIFY(w.linkControlsEnabled());
    QVERIFY(w.f->button("Option1(1)")->isChecked());
    QVERIFY(!w.f->control("Frame2")->isEnabled());
    QCOMPARE(w.f->control<QLineEdit>("Text2")->text(), "2/2");
    QCOMPARE(w.f->picture("Command1(0)"), CellPicture::On);
    QCOMPARE(w.f->picture("Command1(1)"), CellPicture::Off);

    w.f->click("Command3");  // all on, then restore: back to the board as read
    w.f->click("Command14");
    QCOMPARE(boardText(w.f->project().board)[0], "#.......");
    QCOMPARE(w.f->picture("Command1(1)"), CellPicture::Off);
}

void TestWindowLink::readInShowsTheConditionsOnPageOne() {
    LinkedWindow w;
    w.replyWith("0010100000000000000aaaa90");
    w.f->click("Option1(1)");
    w.f->click("Command11");
    w.f->click("Command16");
    QTRY_COMPARE(w.message(), QStringLiteral("読み込みました"));
    QVERIFY(w.f->button("Option1(0)")->isChecked());
    QVERIFY(w.f->control("Frame2")->isEnabled());
    QCOMPARE(w.f->control<QLineEdit>("Text2")->text(), "1/1");
    QVERIFY(w.f->button("Option3(0)")->isChecked());
    for (int k = 0; k < 9; ++k)
        QCOMPARE(w.f->picture(QStringLiteral("Command6(%1)").arg(k)), CellPicture::Any);
    QCOMPARE(w.f->picture("Command1(0)"), CellPicture::On);
}

void TestWindowLink::failedReadInChangesNothing() {
    LinkedWindow w;
    w.f->click("Command1(7)");
    w.f->click("Command9");
    const EditableState before = w.f->state();
    const int steps = w.f->document().history().count();
    w.f->click("Command16");  // the device never answers
    QTRY_COMPARE(w.message(), QStringLiteral("読み込みに失敗しました"));
    QVERIFY(w.linkControlsEnabled());
    QCOMPARE(w.f->state(), before);
    QCOMPARE(w.f->document().history().count(), steps);
    QCOMPARE(w.f->picture("Command1(7)"), CellPicture::On);
}

QTEST_MAIN(TestWindowLink)
#include "tst_window_link.moc"
