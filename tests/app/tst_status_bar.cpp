// The status bar of the real window: the port in use and its device, beside the run's message
// and the step count, each in a place of its own.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "app/elided_label.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// A window whose COM numbers stand for the ports that *ports lists when it is read, or for
// the device that the variable TAVIMO_COM1 names.
struct PortWindow {
    explicit PortWindow(const QString &com1 = {})
        : f({}, fakeLink(&fake, PortResolver(
                                    [com1](const QString &variable) {
                                        return variable == "TAVIMO_COM1" ? com1 : QString();
                                    },
                                    [ports = ports] { return *ports; }))) {}
    ElidedLabel *portInUse() const { return f.control<ElidedLabel>("portInUse"); }
    // Opens and closes the port menu, which reads the system's list of ports.
    void openPortMenu() const {
        auto *portnum = f.control<QMenu>("portnum");
        portnum->popup(QPoint(0, 0));
        portnum->close();
    }

    std::shared_ptr<QList<SystemPort>> ports = std::make_shared<QList<SystemPort>>(
        QList<SystemPort>{{"/dev/ttyUSB1", "", "", "", ""}, {"/dev/ttyUSB0", "", "", "", ""}});
    FakeSerialPort *fake = nullptr;
    WindowFixture f;
};

}  // namespace

class TestStatusBar : public QObject {
    Q_OBJECT

private slots:
    void showsThePortInUse_data();
    void showsThePortInUse();
    void linkMessagesStayInTheMessageLine();
    void portInUseKeepsItsPlace_data();
    void portInUseKeepsItsPlace();
};

void TestStatusBar::showsThePortInUse_data() {
    QTest::addColumn<int>("port");  // chosen in the menu
    QTest::addColumn<QString>("shown");
    QTest::newRow("a device for the number") << 1 << "COM1 · /dev/ttyUSB0";
    QTest::newRow("the second device") << 2 << "COM2 · /dev/ttyUSB1";
    QTest::newRow("no device for the number") << 3 << "COM3 （なし）";
    QTest::newRow("the last number") << 9 << "COM9 （なし）";
}

// The status bar names the port in use and its device, as the system's list was last read:
// once the window is shown, and each time the port menu opens. Choosing another number shows
// at once; a device plugged in or out shows once the menu has read the list again.
void TestStatusBar::showsThePortInUse() {
    QFETCH(int, port);
    QFETCH(QString, shown);
    PortWindow w;
    QTRY_COMPARE(w.portInUse()->text(), QStringLiteral("COM1 · /dev/ttyUSB0"));
    QVERIFY(w.portInUse()->isVisible());

    w.f.trigger(QStringLiteral("com(%1)").arg(port));
    QCOMPARE(w.portInUse()->text(), shown);
    QCOMPARE(w.portInUse()->toolTip(),
             w.f.control<QAction>(QStringLiteral("com(%1)").arg(port))->toolTip());

    *w.ports = {{"/dev/ttyS0", "", "", "", ""}};  // the adapters unplugged, a built-in port
    QCOMPARE(w.portInUse()->text(), shown);
    w.openPortMenu();
    QCOMPARE(w.portInUse()->text(), port == 1 ? QStringLiteral("COM1 · /dev/ttyS0")
                                              : QStringLiteral("COM%1 （なし）").arg(port));
}

// What the link says goes to the message line, as before; the port stays in the status bar.
void TestStatusBar::linkMessagesStayInTheMessageLine() {
    PortWindow w;
    w.f.trigger("com(3)");
    QTRY_COMPARE(w.portInUse()->text(), QStringLiteral("COM3 （なし）"));
    w.f.click("Command15");  // no condition in use: refused
    QCOMPARE(w.f.control<QPlainTextEdit>("Text1")->toPlainText(),
             QStringLiteral("条件を１つ以上設定してください。"));
    QCOMPARE(w.portInUse()->text(), QStringLiteral("COM3 （なし）"));
    QCOMPARE(w.f.control<QLabel>("runMessage")->text(), QString());
}

void TestStatusBar::portInUseKeepsItsPlace_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("whole");  // whether the device's name fits beside the rest
    QTest::newRow("short name") << "/dev/ttyUSB0" << true;
    QTest::newRow("long name") << "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"
                               << false;
}

// The port in use, a long run message and the step count share the status bar: the window
// keeps its width, each label keeps a place of its own, and the run's message shows whole; a
// device name too long for its place is shortened in the middle, whole in its tooltip.
void TestStatusBar::portInUseKeepsItsPlace() {
    QFETCH(QString, device);
    QFETCH(bool, whole);
    PortWindow w(device);
    QMainWindow *window = w.f.window.get();
    const int width = window->width();
    QCOMPARE(width, window->centralWidget()->width());
    ElidedLabel *portInUse = w.portInUse();
    QTRY_COMPARE(portInUse->text(), QStringLiteral("COM1 · ") + device);
    QVERIFY(portInUse->toolTip().contains(device));

    w.f.click("Option3(3)");  // a random action: the search finds no fixed loop at once
    QTest::keyClick(window, Qt::Key_F6);
    auto *message = w.f.control<ElidedLabel>("runMessage");
    QTRY_COMPARE(message->text(), QStringLiteral("ランダムの動作があるので周期は決まりません"));
    QTRY_COMPARE(message->shownText(), message->text());
    QCOMPARE(window->width(), width);
    if (whole) {
        QCOMPARE(portInUse->shownText(), portInUse->text());
    } else {
        QVERIFY(portInUse->shownText().startsWith(QStringLiteral("COM1 · /dev/")));
        QVERIFY(portInUse->shownText().contains(QStringLiteral("…")));
        QVERIFY(portInUse->shownText().endsWith(QStringLiteral("port0")));
    }
    auto *steps = w.f.control<QLabel>("stepCount");
    QVERIFY(steps->width() >= steps->fontMetrics().horizontalAdvance(steps->text()));
    QVERIFY(message->geometry().right() < steps->geometry().left());
    QVERIFY(steps->geometry().right() < portInUse->geometry().left());
    QVERIFY(portInUse->geometry().right() < window->width());
    QVERIFY(portInUse->isVisible() && steps->isVisible() && message->isVisible());
}

QTEST_MAIN(TestStatusBar)
#include "tst_status_bar.moc"
