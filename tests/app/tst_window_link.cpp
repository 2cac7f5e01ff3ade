// The link buttons of the real window against a scripted device: the controls that could
// start a second operation rest while one runs, the progress shows, Escape and 通信を中止
// stop an operation, the port menu names the devices, and what the device sends back is shown.

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "support/board_text.h"
#include "support/fake_serial_port.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// A window whose link talks to a fake port.
struct LinkedWindow {
    LinkedWindow() : f(std::make_unique<WindowFixture>(std::vector<double>{}, fakeLink(&fake))) {}
    explicit LinkedWindow(LinkLimits limits)
        : f(std::make_unique<WindowFixture>(std::vector<double>{}, fakeLink(&fake, limits))) {}
    explicit LinkedWindow(PortResolver resolver)
        : f(std::make_unique<WindowFixture>(std::vector<double>{},
                                            fakeLink(&fake, std::move(resolver)))) {}
    // The device answers the request "00" with reply.
    void replyWith(const QByteArray &reply) const { test::replyWith(*fake, reply); }
    // The device acknowledges the first `count` units, then falls silent.
    void acknowledgeUnits(int count) const {
        fake->device = [count](FakeSerialPort &port, const QByteArray &) {
            if (port.written.size() % 2 == 0 && port.written.size() / 2 <= count)
                port.arrive("k");
        };
    }
    QString message() const { return f->control<QPlainTextEdit>("Text1")->toPlainText(); }
    bool linkControlsEnabled() const {
        bool enabled = f->button("Command15")->isEnabled() && f->button("Command16")->isEnabled();
        for (int i = 1; i <= 9; ++i)
            enabled = enabled && f->control<QAction>(QStringLiteral("com(%1)").arg(i))->isEnabled();
        return enabled;
    }
    bool cancelEnabled() const { return f->control<QAction>("cancellink")->isEnabled(); }
    // Starts a transfer of a one-condition project that the device leaves hanging after three
    // units, and waits until that shows.
    void startHangingTransfer() const {
        acknowledgeUnits(3);
        f->click("Command1(0)");
        f->click("Option3(0)");
        f->click("Command15");
        QTRY_COMPARE(message(), QStringLiteral("転送中… 3/12"));
    }

    FakeSerialPort *fake = nullptr;
    std::unique_ptr<WindowFixture> f;
};

// Counts each Escape key press that reaches the widget.
class EscapeCounter : public QObject {
public:
    explicit EscapeCounter(QWidget *widget) { widget->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++presses;
        return false;
    }
};

// A port list that counts its readings; what the system reports can change between them.
struct PortList {
    std::shared_ptr<QList<SystemPort>> ports = std::make_shared<QList<SystemPort>>();
    std::shared_ptr<int> reads = std::make_shared<int>(0);
    PortResolver resolver() const {
        return PortResolver([](const QString &) { return QString(); },
                            [ports = ports, reads = reads] {
                                ++*reads;
                                return *ports;
                            });
    }
};

// Limits long enough that a test can stop the operation by hand before they end it.
LinkLimits patientLimits() {
    LinkLimits limits = shortLinkLimits();
    limits.ackTimeoutMs = 10000;
    limits.replyLimitMs = 10000;
    return limits;
}

}  // namespace

class TestWindowLink : public QObject {
    Q_OBJECT

private slots:
    void portMenuTellsTheDevices();
    void portMenuNamesPresentAndAbsentDevices();
    void transferRestsTheLinkControlsUntilItEnds();
    void progressShowsWhileTheLinkWorks();
    void escapeStopsAnOperationWhereverTheFocusIs_data();
    void escapeStopsAnOperationWhereverTheFocusIs();
    void cancelItemStopsAReadIn();
    void escapeIsLeftAloneWhileIdle();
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

// Each COM item names its device as the system reports it, or "（なし）"; the system's list is
// read once the window has been drawn (for the status bar), then each time the menu opens,
// never once per item.
void TestWindowLink::portMenuNamesPresentAndAbsentDevices() {
    PortList system;
    *system.ports = {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "0403:6001", "A50285BI"}};
    LinkedWindow w(system.resolver());
    QTRY_COMPARE(*system.reads, 1);
    QTest::qWait(50);
    QCOMPARE(*system.reads, 1);
    auto *portnum = w.f->control<QMenu>("portnum");
    portnum->popup(QPoint(0, 0));
    portnum->close();
    QCOMPARE(*system.reads, 2);
    auto item = [&w](int i) { return w.f->control<QAction>(QStringLiteral("com(%1)").arg(i)); };
    QCOMPARE(item(1)->text(), QStringLiteral("COM1    /dev/ttyUSB0 · FT232R USB UART"));
    QVERIFY(item(1)->toolTip().contains(QStringLiteral("VID:PID: 0403:6001")));
    QVERIFY(item(1)->toolTip().contains(QStringLiteral("シリアル番号: A50285BI")));
    for (int i = 2; i <= 9; ++i)
        QCOMPARE(item(i)->text(), QStringLiteral("COM%1    （なし）").arg(i));

    // A number with no device can be chosen: the device may be plugged in later.
    w.f->trigger("com(2)");
    QVERIFY(item(2)->isChecked());
    QCOMPARE(w.f->document().session().portNumber, 2);

    system.ports->append({"/dev/ttyACM0", "Pico", "Raspberry Pi", "2e8a:000a", ""});
    portnum->popup(QPoint(0, 0));
    QCOMPARE(*system.reads, 3);
    QCOMPARE(item(2)->text(), QStringLiteral("COM2    /dev/ttyACM0 · Pico"));
    QVERIFY(item(2)->isChecked());
    portnum->hide();
    portnum->popup(QPoint(0, 0));
    portnum->hide();
    QCOMPARE(*system.reads, 4);
}

void TestWindowLink::progressShowsWhileTheLinkWorks() {
    LinkedWindow w;
    QVERIFY(!w.cancelEnabled());
    w.startHangingTransfer();  // "転送中… 3/12" shown
    QVERIFY(!w.linkControlsEnabled());
    QVERIFY(w.cancelEnabled());
    QTRY_VERIFY(w.message().startsWith(QStringLiteral("転送を中止しました")));
    QVERIFY(w.linkControlsEnabled());
    QVERIFY(!w.cancelEnabled());

    w.replyWith("0010");  // the head of a reply, and no more
    w.f->click("Command16");
    QTRY_COMPARE(w.message(), QStringLiteral("読み込み中…"));
    QVERIFY(w.cancelEnabled());
    QTRY_COMPARE(w.message(), QStringLiteral("読み込みに失敗しました"));
}

void TestWindowLink::escapeStopsAnOperationWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("message line") << "Text1";
    QTest::newRow("board cell") << "Command1(5)";
    QTest::newRow("pattern cell") << "Command6(4)";
    QTest::newRow("trial button") << "Command13";
}

void TestWindowLink::escapeStopsAnOperationWhereverTheFocusIs() {
    QFETCH(QString, focus);
    LinkedWindow w(patientLimits());
    auto *target = w.f->control(focus);
    w.startHangingTransfer();
    const EditableState before = w.f->state();
    const int steps = w.f->document().history().count();
    target->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(w.message(), QStringLiteral("通信を中止しました"));
    QVERIFY(!w.fake->isOpen());
    QCOMPARE(w.fake->written.size(), 8);  // nothing after the fourth unit
    QVERIFY(w.linkControlsEnabled());
    QVERIFY(!w.cancelEnabled());
    QCOMPARE(w.f->state(), before);
    QCOMPARE(w.f->document().history().count(), steps);

    w.replyWith("0ff0100000000000000");  // the next operation works
    w.f->click("Command16");
    QTRY_COMPARE(w.message(), QStringLiteral("読みこみました"));
}

// 通信を中止 in the port menu, clicked there, stops a read-in whose reply is coming slowly.
void TestWindowLink::cancelItemStopsAReadIn() {
    LinkedWindow w(patientLimits());
    w.replyWith("0ff01");  // the rest would come later
    w.f->click("Command1(9)");
    const EditableState before = w.f->state();
    const int steps = w.f->document().history().count();
    w.f->click("Command16");
    QVERIFY(!w.linkControlsEnabled());
    auto *portnum = w.f->control<QMenu>("portnum");
    auto *cancel = w.f->control<QAction>("cancellink");
    QCOMPARE(cancel->text(), QStringLiteral("通信を中止(&T)"));
    portnum->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(portnum));
    QTest::mouseClick(portnum, Qt::LeftButton, {}, portnum->actionGeometry(cancel).center());
    QTRY_COMPARE(w.message(), QStringLiteral("通信を中止しました"));
    QVERIFY(!w.fake->isOpen());
    QCOMPARE(w.f->state(), before);
    QCOMPARE(w.f->document().history().count(), steps);
    QVERIFY(w.linkControlsEnabled());
}

// While no operation runs, Escape belongs to the widget with the focus; while one runs, it
// stops the operation and goes no further.
void TestWindowLink::escapeIsLeftAloneWhileIdle() {
    LinkedWindow w(patientLimits());
    auto *cell = w.f->button("Command1(5)");
    cell->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), cell);
    EscapeCounter counter(cell);
    QTest::keyClick(cell, Qt::Key_Escape);
    QCOMPARE(counter.presses, 1);
    QCOMPARE(w.message(), QString());

    w.startHangingTransfer();
    cell->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), cell);
    QTest::keyClick(cell, Qt::Key_Escape);
    QCOMPARE(counter.presses, 1);
    QCOMPARE(w.message(), QStringLiteral("通信を中止しました"));
}

QTEST_MAIN(TestWindowLink)
#include "tst_window_link.moc"
