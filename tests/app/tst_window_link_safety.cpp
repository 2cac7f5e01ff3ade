// The link in the real window where it must keep the user's work and the device safe: a
// checked transfer (転送後に確かめる), the quiet after a cancel, closing the window while the
// device is being talked to, and the help when Linux refuses the port.

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "device_session.h"
#include "link/device_memory.h"
#include "link/link_messages.h"
#include "pseudo_terminal.h"
#include "support/board_text.h"
#include "support/message_box.h"
#include "support/ordinary_user.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The device's protocol played on the fake port: it answers each character after a delay,
// forgets what it half received once nothing has been written for resetMs, and can be made to
// misremember what it holds.
class PlayedDevice : public QObject {
public:
    PlayedDevice(FakeSerialPort &port, int answerDelayMs, int resetMs = 100) {
        idle_.setSingleShot(true);
        idle_.setInterval(resetMs);
        connect(&idle_, &QTimer::timeout, this, [this] { session_.reset(); });
        port.device = [this, answerDelayMs](FakeSerialPort &p, const QByteArray &bytes) {
            idle_.start();
            for (const char c : bytes)
                for (const device::Answer &answer : session_.receive(c))
                    p.arrive(shaped(answer), answerDelayMs);
        };
    }
    const DeviceMemory &memory() const { return session_.memory(); }

    // The device answers a read-in with the top-left lamp the other way and the second record
    // it received with another first pattern cell.
    bool differs = false;

private:
    QByteArray shaped(const device::Answer &answer) const {
        QByteArray text = QByteArray::fromStdString(answer.text);
        if (answer.kind != device::Answer::Kind::Reply || !differs)
            return text;
        text[4] = hexDigit(hexValue(text[4]) ^ 1);  // the low digit of column 0's byte
        const int cells = hexValue(text[25]);       // 4 * cell 0 + cell 1 of the second record
        text[25] = hexDigit(cells / 4 * 4 + (cells % 4 + 1) % 3);
        return text;
    }

    device::DeviceSession session_;
    QTimer idle_;
};

// A window whose link talks to the played device, over settings kept in *settings.
struct DeviceWindow {
    explicit DeviceWindow(int answerDelayMs, std::shared_ptr<QTemporaryDir> settings = nullptr) {
        std::unique_ptr<DeviceLink> made = fakeLink(&fake, limits());
        link = made.get();
        f = std::make_unique<WindowFixture>(std::vector<double>{}, std::move(made),
                                            std::move(settings));
        device = std::make_unique<PlayedDevice>(*fake, answerDelayMs);
    }
    static LinkLimits limits() {
        LinkLimits limits = shortLinkLimits();
        limits.ackTimeoutMs = 5000;
        return limits;
    }
    QString message() const { return f->control<QPlainTextEdit>("Text1")->toPlainText(); }
    bool startEnabled() const {
        return f->button("Command15")->isEnabled() && f->button("Command16")->isEnabled() &&
               f->control<QAction>("transfer")->isEnabled() &&
               f->control<QAction>("com(1)")->isEnabled();
    }
    // Draws a project of two conditions: the top row lit, page 1 "ON" on any cells, page 2
    // "OFF" with its centre on.
    void drawProject() const {
        for (int x = 0; x < 8; ++x)
            f->click(QStringLiteral("Command1(%1)").arg(x));
        f->click("Option3(0)");
        f->click("Command11");
        f->click("Command6(4)");
        f->click("Option3(1)");
    }

    FakeSerialPort *fake = nullptr;
    DeviceLink *link = nullptr;
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<PlayedDevice> device;
};

}  // namespace

class TestWindowLinkSafety : public QObject {
    Q_OBJECT

private slots:
    void checkedTransfer_data();
    void checkedTransfer();
    void checkedTransferIsRemembered();
    void transferRightAfterACancelWaitsForTheQuiet();
    void closingDuringAnOperationAsks_data();
    void closingDuringAnOperationAsks();
    void refusedPortExplainsItselfInTheMessageLine();
};

void TestWindowLinkSafety::checkedTransfer_data() {
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QString>("message");
    QTest::newRow("the device holds what was sent") << false << "転送して確かめました";
    // The second record sent is page 1's: the pages go last first.
    QTest::newRow("board and a condition differ")
        << true << "転送しましたが、読み出した内容が違います（盤面、条件 1）";
}

// With 転送後に確かめる, a transfer reads the device back and says whether it holds what was
// sent; the project stays as it was, whatever the device answers.
void TestWindowLinkSafety::checkedTransfer() {
    QFETCH(bool, differs);
    QFETCH(QString, message);
    DeviceWindow w(0);
    w.device->differs = differs;
    w.drawProject();
    auto *check = w.f->control<QAction>("checkTransfer");
    QVERIFY(check->isCheckable());
    QVERIFY(!check->isChecked());
    check->trigger();
    const EditableState before = w.f->state();
    const int steps = w.f->document().history().count();
    const bool modified = w.f->document().isModified();
    w.f->click("Command15");
    QTRY_COMPARE(w.message(), message);
    QVERIFY(w.fake->written.endsWith("00"));  // the read-back request
    QCOMPARE(w.f->state(), before);
    QCOMPARE(w.f->document().history().count(), steps);
    QCOMPARE(w.f->document().isModified(), modified);
    QVERIFY(w.startEnabled());
}

void TestWindowLinkSafety::checkedTransferIsRemembered() {
    auto settings = std::make_shared<QTemporaryDir>();
    {
        DeviceWindow w(0, settings);
        w.f->trigger("checkTransfer");
        QVERIFY(w.f->window->close());
    }
    DeviceWindow w(0, settings);
    QVERIFY(w.f->control<QAction>("checkTransfer")->isChecked());
    w.drawProject();
    w.f->click("Command15");
    QTRY_COMPARE(w.message(), QStringLiteral("転送して確かめました"));
}

// Escape in the middle of a transfer, and a new transfer at once: it waits while the line is
// kept quiet, the message line says so and no second operation can start; then the device
// receives the new transfer whole.
void TestWindowLinkSafety::transferRightAfterACancelWaitsForTheQuiet() {
    DeviceWindow w(20);  // the device forgets a half message after 100 ms; the link waits 150
    w.drawProject();
    auto user = std::make_unique<QObject>();  // presses Escape as the fourth unit goes out
    connect(w.link, &DeviceLink::messageChanged, user.get(), [](const QString &text) {
        if (text == transferProgressText(3, 15))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    w.f->click("Command15");
    QTRY_COMPARE(w.message(), QStringLiteral("通信を中止しました"));
    user.reset();
    QVERIFY(w.startEnabled());  // an operation may be started: it waits

    w.f->click("Command1(0)");  // the top-left lamp off: the device must end up with this board
    const Project second = w.f->project();
    w.f->click("Command15");
    QCOMPARE(w.message(),
             QStringLiteral("通信を中止した直後なので、機器が落ち着くのを待っています…"));
    QVERIFY(!w.startEnabled());
    QVERIFY(w.f->control<QAction>("cancellink")->isEnabled());
    QTRY_COMPARE(w.message(), QStringLiteral("転送しました"));
    QCOMPARE(w.device->memory().board, second.board);
    QCOMPARE(w.device->memory().records.size(), std::size_t(2));
    QVERIFY(w.startEnabled());
}

void TestWindowLinkSafety::closingDuringAnOperationAsks_data() {
    QTest::addColumn<bool>("readIn");  // else a transfer
    QTest::addColumn<bool>("stop");    // 通信を中止して閉じる, else キャンセル
    QTest::addColumn<SaveAnswer>("saveAnswer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("transfer, キャンセル") << false << false << SaveAnswer::Discard << false;
    QTest::newRow("transfer, stop, discard") << false << true << SaveAnswer::Discard << true;
    QTest::newRow("transfer, stop, cancel at the save question")
        << false << true << SaveAnswer::Cancel << false;
    QTest::newRow("read-in, stop, discard") << true << true << SaveAnswer::Discard << true;
    QTest::newRow("read-in, stop, cancel at the save question")
        << true << true << SaveAnswer::Cancel << false;
}

// Closing while the device is being talked to asks first. キャンセル keeps the window and the
// operation going; 通信を中止して閉じる stops the operation as 通信を中止 stops it, before the
// usual save question (so that a read-in cannot change the project while that is shown), and
// the window closes unless the save question is cancelled.
void TestWindowLinkSafety::closingDuringAnOperationAsks() {
    QFETCH(bool, readIn);
    QFETCH(bool, stop);
    QFETCH(SaveAnswer, saveAnswer);
    QFETCH(bool, closed);
    // Slow: the operation is still under way when the window closes, even in a sanitizer's
    // build, where the question takes long to show. A read-in waits for one answer only.
    DeviceWindow w(readIn ? 3000 : 300);
    w.drawProject();
    QSignalSpy ended(w.link, &DeviceLink::ended);
    w.f->click(readIn ? "Command16" : "Command15");
    QString question;
    QStringList buttons;
    whenMessageBoxShows([&](QMessageBox &box) {
        question = box.text();
        for (QAbstractButton *button : box.buttons())
            buttons << button->text();
        for (QAbstractButton *button : box.buttons())
            if (button->text() == (stop ? "通信を中止して閉じる" : "キャンセル"))
                button->click();
    });
    w.f->prompt->answers << saveAnswer;
    bool busyAtTheQuestion = false;
    w.f->prompt->whileAsking = [&] { busyAtTheQuestion = w.link->isBusy(); };
    const Project before = w.f->document().project();
    QCOMPARE(w.f->window->close(), closed);
    QVERIFY(!busyAtTheQuestion);
    QCOMPARE(question, QStringLiteral("機器と通信しています。通信を中止して閉じますか？"));
    buttons.sort();
    QCOMPARE(buttons, QStringList({"キャンセル", "通信を中止して閉じる"}));
    QCOMPARE(w.f->prompt->asked.size(), stop ? 1 : 0);  // the save question, as usual
    if (stop) {
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(0).value<LinkOutcome>(), LinkOutcome::Cancelled);
        QVERIFY(!w.fake->isOpen());
        QCOMPARE(w.message(), QStringLiteral("通信を中止しました"));
        QCOMPARE(w.f->window->isVisible(), !closed);
        QTest::qWait(400);  // what the device would still have sent
        QVERIFY(w.f->document().project() == before);
        return;
    }
    QVERIFY(w.f->window->isVisible());
    QCOMPARE(ended.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(w.message(), QStringLiteral("転送しました"), 10000);
}

// A port Linux refuses for lack of permission: the message line names the device's group and
// the remedy. Opened by an ordinary user (when the tests run as root, "nobody", in a child
// process that has given up root).
void TestWindowLinkSafety::refusedPortExplainsItselfInTheMessageLine() {
    device::PseudoTerminal terminal;
    QCOMPARE(terminal.open(), std::string());
    const QString path = QString::fromStdString(terminal.path());
    const QByteArray node = QFile::encodeName(path);
    QString expected;
    if (::geteuid() == 0) {
        const group *serial = ::getgrnam("dialout");
        QVERIFY(serial);
        QVERIFY(::chown(node.constData(), 0, serial->gr_gid) == 0);
        QVERIFY(::chmod(node.constData(), 0660) == 0);
        expected = QStringLiteral(
            "COM1（%1）を開けません：アクセスが許可されていません。このデバイスはグループ"
            "「dialout」のものです。sudo usermod -aG dialout nobody でユーザーをグループに加えて"
            "ください（次のログインから有効になります）。");
    } else {  // the node stays the user's own: closed even to its owner
        QVERIFY(::chmod(node.constData(), 0) == 0);
        expected = QStringLiteral("COM1（%1）を開けません：アクセスが許可されていません（");
    }
    WindowFixture f(
        {}, std::make_unique<DeviceLink>([] { return std::make_unique<QtSerialPort>(); },
                                         PortResolver(
                                             [path](const QString &name) {
                                                 return name == "TAVIMO_COM1" ? path : QString();
                                             },
                                             [] { return QList<SystemPort>(); }),
                                         shortLinkLimits()));
    const auto shown = runAsOrdinaryUser([&f] {
        auto *message = f.control<QPlainTextEdit>("Text1");
        f.click("Command16");
        if (!QTest::qWaitFor([&] {
                return f.button("Command16")->isEnabled() && !message->toPlainText().isEmpty();
            }))
            return QByteArray("(the read-in did not end)");
        return message->toPlainText().toUtf8();
    });
    QVERIFY(shown);
    QVERIFY2(QString::fromUtf8(*shown).startsWith(expected.arg(path)), shown->constData());
}

QTEST_MAIN(TestWindowLinkSafety)
#include "tst_window_link_safety.moc"
