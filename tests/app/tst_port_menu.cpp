// The port menu of the real window, over a port list the test changes as a user plugs and
// unplugs adapters: the device chosen is followed by what it is after a replug, in this run and
// the next; a device that is not plugged in is not mistaken for another; the list is read while
// the menu is open and never while it is closed; and a typed device path (a pseudo-terminal)
// is used and remembered.

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "app/elided_label.h"
#include "support/scripted_line.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Two USB adapters as the system tells them: each with a stable name and with VID:PID and
// serial number, or (byId false) with the latter only.
SystemPort adapterA(const QString &path, bool byId = true) {
    return {
        path,       "FT232R USB UART",
        "FTDI",     "0403:6001",
        "A50285BI", byId ? "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0" : ""};
}
SystemPort adapterB(const QString &path, bool byId = true) {
    return {
        path,           "CP2102 USB to UART",
        "Silicon Labs", "10c4:ea60",
        "0001",         byId ? "/dev/serial/by-id/usb-Silicon_Labs_CP2102_0001-if00-port0" : ""};
}

// A window over a port list that the test changes; it counts the list's readings.
struct PortWindow {
    explicit PortWindow(QList<SystemPort> present,
                        std::shared_ptr<QTemporaryDir> settings = nullptr,
                        QString com1Variable = {})
        : ports(std::make_shared<QList<SystemPort>>(std::move(present))),
          f(std::make_unique<WindowFixture>(
              std::vector<double>{},
              fakeLink(&fake, PortResolver(
                                  [com1Variable](const QString &name) {
                                      return name == "TAVIMO_COM1" ? com1Variable : QString();
                                  },
                                  [ports = ports, reads = reads] {
                                      ++*reads;
                                      return *ports;
                                  })),
              std::move(settings))) {
        QTRY_COMPARE(*reads, 1);  // once the window has been drawn
        fake->device = [](FakeSerialPort &port, const QByteArray &) {
            if (port.written.size() % 2 == 0)
                port.arrive("k");
        };
    }

    QMenu *menu() const { return f->control<QMenu>("portnum"); }
    QAction *item(const QString &name) const { return f->control<QAction>(name); }
    QList<int> checkedNumbers() const {
        QList<int> checked;
        for (int i = 1; i <= 9; ++i)
            if (item(QStringLiteral("com(%1)").arg(i))->isChecked())
                checked << i;
        return checked;
    }
    QString note() const {
        return item("portNote")->isVisible() ? item("portNote")->text() : QString();
    }
    QString portInUse() const { return f->control<ElidedLabel>("portInUse")->text(); }
    QString message() const { return f->control<QPlainTextEdit>("Text1")->toPlainText(); }
    // Transfers the project and gives the device it went to: "" when none, "(failed)" when the
    // transfer did not end well.
    QString transfer() const {
        fake->opened.clear();
        f->click("Command15");
        if (fake->opened.isEmpty())
            return {};
        if (!QTest::qWaitFor([this] { return message() == QStringLiteral("転送しました"); }))
            return QStringLiteral("(failed)");
        return fake->opened.last();
    }

    std::shared_ptr<int> reads = std::make_shared<int>(0);
    std::shared_ptr<QList<SystemPort>> ports;
    FakeSerialPort *fake = nullptr;
    std::unique_ptr<WindowFixture> f;
};

}  // namespace

Q_DECLARE_METATYPE(tavimo::SystemPort)

class TestPortMenu : public QObject {
    Q_OBJECT

private slots:
    void replugMovesTheCheckMarkWithTheDevice_data();
    void replugMovesTheCheckMarkWithTheDevice();
    void chosenDeviceIsFoundAgainInTheNextRun();
    void portKnownByItsPathAloneStaysANumber_data();
    void portKnownByItsPathAloneStaysANumber();
    void listIsReadWhileTheMenuIsOpenOnly();
    void typedPathReachesAPseudoTerminal();
    void wordsFollowTheLanguage();
};

void TestPortMenu::replugMovesTheCheckMarkWithTheDevice_data() {
    QTest::addColumn<bool>("byId");
    QTest::newRow("stable name") << true;
    QTest::newRow("VID:PID and serial number") << false;
}

// COM2 is adapter B. Replugged while the menu is open, B comes back first and becomes COM1:
// the check mark and the status bar follow it, the menu says so, and a transfer goes to B.
// Unplugged, B is not mistaken for the adapter now at its number; plugged in again, it is used.
void TestPortMenu::replugMovesTheCheckMarkWithTheDevice() {
    QFETCH(bool, byId);
    PortWindow w({adapterA("/dev/ttyUSB0", byId), adapterB("/dev/ttyUSB1", byId)});
    w.f->click("Command1(0)");
    w.f->click("Option3(0)");
    w.menu()->popup(QPoint(0, 0));
    w.item("com(2)")->trigger();
    QCOMPARE(w.checkedNumbers(), QList<int>{2});
    QCOMPARE(w.note(), QString());

    *w.ports = {adapterB("/dev/ttyUSB0", byId), adapterA("/dev/ttyUSB1", byId)};
    QTRY_COMPARE(w.checkedNumbers(), QList<int>{1});  // within a second, the menu still open
    QCOMPARE(w.note(), QStringLiteral("選んだ機器は COM2 から COM1 に移りました"));
    QCOMPARE(w.item("com(1)")->text(), QStringLiteral("COM1    /dev/ttyUSB0 · CP2102 USB to UART"));
    QCOMPARE(w.portInUse(), QStringLiteral("COM1 · /dev/ttyUSB0"));
    QCOMPARE(w.f->document().session().portNumber, 1);
    w.menu()->hide();
    QCOMPARE(w.transfer(), QStringLiteral("/dev/ttyUSB0"));

    *w.ports = {adapterA("/dev/ttyUSB0", byId)};  // B unplugged, the menu closed
    const QString absent =
        byId ? "選んだ機器（usb-Silicon_Labs_CP2102_0001-if00-port0）がつながっていません"
             : "選んだ機器（10c4:ea60 0001）がつながっていません";
    QCOMPARE(w.transfer(), QString());
    QCOMPARE(w.message(), absent + "。つなぐか、「ポート番号」で選び直してください。");
    QCOMPARE(w.checkedNumbers(), QList<int>{});
    QCOMPARE(w.note(), absent);
    QCOMPARE(w.portInUse(), QStringLiteral("COM1 （なし）"));

    *w.ports = {adapterA("/dev/ttyUSB0", byId), adapterB("/dev/ttyUSB1", byId)};
    QCOMPARE(w.transfer(), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(w.checkedNumbers(), QList<int>{2});
    QCOMPARE(w.note(), QStringLiteral("選んだ機器は COM1 から COM2 に移りました"));
    QCOMPARE(w.portInUse(), QStringLiteral("COM2 · /dev/ttyUSB1"));

    w.item("com(1)")->trigger();  // a new choice: adapter A
    QCOMPARE(w.note(), QString());
    QCOMPARE(w.transfer(), QStringLiteral("/dev/ttyUSB0"));
}

// The device chosen is remembered by what it is: the next run finds it under its new number as
// soon as the window has read the list.
void TestPortMenu::chosenDeviceIsFoundAgainInTheNextRun() {
    auto settings = std::make_shared<QTemporaryDir>();
    {
        PortWindow w({adapterA("/dev/ttyUSB0"), adapterB("/dev/ttyUSB1")}, settings);
        w.item("com(2)")->trigger();
        QVERIFY(w.f->window->close());
    }
    PortWindow w({adapterB("/dev/ttyUSB0")}, settings);
    QCOMPARE(w.checkedNumbers(), QList<int>{1});
    QCOMPARE(w.portInUse(), QStringLiteral("COM1 · /dev/ttyUSB0"));
    QCOMPARE(w.note(), QStringLiteral("選んだ機器は COM2 から COM1 に移りました"));
    w.f->click("Command1(0)");
    w.f->click("Option3(0)");
    QCOMPARE(w.transfer(), QStringLiteral("/dev/ttyUSB0"));
}

void TestPortMenu::portKnownByItsPathAloneStaysANumber_data() {
    QTest::addColumn<QList<SystemPort>>("before");
    QTest::addColumn<QList<SystemPort>>("after");
    QTest::addColumn<QString>("variable");  // TAVIMO_COM1
    QTest::addColumn<QString>("shown");     // the port in use after
    QTest::newRow("built-in ports")
        << QList<SystemPort>{{"/dev/ttyS0", "", "", "", ""}, {"/dev/ttyS1", "", "", "", ""}}
        << QList<SystemPort>{{"/dev/ttyS1", "", "", "", ""}} << QString()
        << QStringLiteral("COM1 · /dev/ttyS1");
    QTest::newRow("a variable names COM1")
        << QList<SystemPort>{adapterA("/dev/ttyUSB0")}
        << QList<SystemPort>{adapterB("/dev/ttyUSB0"), adapterA("/dev/ttyUSB1")}
        << QStringLiteral("/dev/ttyUSB0") << QStringLiteral("COM1 · /dev/ttyUSB0");
}

// A port known by its path alone, or named by a variable, is remembered by its number, as the
// menu always did.
void TestPortMenu::portKnownByItsPathAloneStaysANumber() {
    QFETCH(QList<SystemPort>, before);
    QFETCH(QList<SystemPort>, after);
    QFETCH(QString, variable);
    QFETCH(QString, shown);
    PortWindow w(before, nullptr, variable);
    w.item("com(1)")->trigger();
    *w.ports = after;
    w.menu()->popup(QPoint(0, 0));
    w.menu()->hide();
    QCOMPARE(w.checkedNumbers(), QList<int>{1});
    QCOMPARE(w.note(), QString());
    QCOMPARE(w.portInUse(), shown);
}

// The menu shows a device plugged in while it is open, reading the list at most once a second;
// closed, it reads nothing.
void TestPortMenu::listIsReadWhileTheMenuIsOpenOnly() {
    PortWindow w({adapterA("/dev/ttyUSB0")});
    w.menu()->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(w.menu()));
    QCOMPARE(*w.reads, 2);
    QCOMPARE(w.item("com(2)")->text(), QStringLiteral("COM2    （なし）"));
    QElapsedTimer open;
    open.start();
    w.ports->append(adapterB("/dev/ttyUSB1"));
    QTRY_COMPARE(w.item("com(2)")->text(),
                 QStringLiteral("COM2    /dev/ttyUSB1 · CP2102 USB to UART"));
    QTest::qWait(1500);
    QVERIFY2(
        *w.reads - 2 <= open.elapsed() / 1000,
        qPrintable(QStringLiteral("%1 readings in %2 ms").arg(*w.reads - 2).arg(open.elapsed())));
    w.menu()->hide();
    const int reads = *w.reads;
    w.ports->removeLast();
    QTest::qWait(2500);
    QCOMPARE(*w.reads, reads);
    QCOMPARE(w.item("com(2)")->text(), QStringLiteral("COM2    /dev/ttyUSB1 · CP2102 USB to UART"));
}

// パスを指定… takes any device path: here a pseudo-terminal through the system's serial port,
// read in from for real. The path stays in the menu, chosen, in the next run too.
void TestPortMenu::typedPathReachesAPseudoTerminal() {
    ScriptedLine line;
    QVERIFY(!line.path().isEmpty());
    line.answerRequests({"0ff0100000000000000"});
    auto settings = std::make_shared<QTemporaryDir>();
    {
        WindowFixture f({}, nullptr, settings);  // the system's serial port, no COM device
        QVERIFY(!f.control<QAction>("typedPath")->isVisible());
        f.trigger("askPath");
        auto *dialog = f.control<QInputDialog>("pathDialog");
        QTRY_VERIFY(dialog->isVisible());
        auto *input = dialog->findChild<QLineEdit *>();
        QCOMPARE(input->text(), QStringLiteral("/dev/"));
        input->clear();
        QTest::keyClicks(input, line.path());
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QVERIFY(f.control<QAction>("typedPath")->isChecked());
        QCOMPARE(f.control<QAction>("typedPath")->text(), line.path());
        QCOMPARE(f.control<ElidedLabel>("portInUse")->text(), line.path());
        f.click("Command16");
        QTRY_COMPARE(f.control<QPlainTextEdit>("Text1")->toPlainText(),
                     QStringLiteral("読みこみました"));
        QCOMPARE(line.received, QByteArray("00"));
        f.prompt->answers << SaveAnswer::Discard;  // what was read in
        QVERIFY(f.window->close());
    }
    WindowFixture f({}, nullptr, settings);
    QVERIFY(f.control<QAction>("typedPath")->isVisible());
    QVERIFY(f.control<QAction>("typedPath")->isChecked());
    QCOMPARE(f.control<ElidedLabel>("portInUse")->text(), line.path());
    f.trigger("com(3)");  // back to a number; the path stays on offer
    QVERIFY(!f.control<QAction>("typedPath")->isChecked());
    QVERIFY(f.control<QAction>("typedPath")->isVisible());
}

// The port menu words itself anew when the application's language changes, the note and the
// port in use included.
void TestPortMenu::wordsFollowTheLanguage() {
    auto settings = std::make_shared<QTemporaryDir>();
    {
        PortWindow w({adapterA("/dev/ttyUSB0"), adapterB("/dev/ttyUSB1")}, settings);
        w.item("com(2)")->trigger();
    }
    PortWindow w({adapterB("/dev/ttyUSB0")}, settings);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/tavimo_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QTRY_COMPARE(w.menu()->title(), QStringLiteral("&Port"));
    QCOMPARE(w.item("askPath")->text(), QStringLiteral("Device &Path…"));
    QCOMPARE(w.item("checkTransfer")->text(), QStringLiteral("&Verify After Transfer"));
    QCOMPARE(w.note(), QStringLiteral("The chosen device has moved from COM2 to COM1"));
    QCOMPARE(w.item("com(2)")->text(), QStringLiteral("COM2    (none)"));
    *w.ports = {};
    QCOMPARE(w.transfer(), QString());
    QCOMPARE(w.portInUse(), QStringLiteral("COM1 (none)"));

    QVERIFY(QCoreApplication::removeTranslator(&english));
    QTRY_COMPARE(w.menu()->title(), QStringLiteral("ポート番号(&P)"));
    QCOMPARE(w.item("askPath")->text(), QStringLiteral("パスを指定(&P)…"));
    QCOMPARE(w.note(),
             QStringLiteral(
                 "選んだ機器（usb-Silicon_Labs_CP2102_0001-if00-port0）がつながっていません"));
}

QTEST_MAIN(TestPortMenu)
#include "tst_port_menu.moc"
