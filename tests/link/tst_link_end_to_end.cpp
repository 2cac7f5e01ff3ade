// The editor's link against the virtual device on a real pseudo-terminal, through the system's
// serial layer: what is sent comes back.

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "link/device_link.h"
#include "link/link_messages.h"
#include "link/qt_serial_port.h"
#include "link_fixtures.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The virtual device, started with the options given, and a link whose COM1 is its line.
class DeviceRig {
public:
    explicit DeviceRig(const QStringList &options) {
        device_.setProgram(QCoreApplication::applicationDirPath() + "/tavimo-device");
        device_.setArguments(options);
        device_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        device_.start();
        if (device_.waitForStarted(5000) && device_.waitForReadyRead(5000))
            path_ = QString::fromLocal8Bit(device_.readLine()).trimmed();
        LinkLimits limits;
        limits.ackTimeoutMs = 500;
        limits.replyLimitMs = 500;
        link_ = std::make_unique<DeviceLink>(
            [] { return std::make_unique<QtSerialPort>(); },
            PortResolver(
                [path = path_](const QString &name) {
                    return name == QStringLiteral("TAVIMO_COM1") ? path : QString();
                },
                [] { return QList<SystemPort>(); }),
            limits);
        QObject::connect(link_.get(), &DeviceLink::messageChanged,
                         [this](const QString &text) { message_ = text; });
        QObject::connect(link_.get(), &DeviceLink::contentRead,
                         [this](const DeviceContent &content) { content_ = content; });
    }
    ~DeviceRig() {
        link_.reset();
        device_.terminate();
        device_.waitForFinished(5000);
    }

    bool started() const { return path_.startsWith(QStringLiteral("/dev/")); }

    // Transfers the state; the final message.
    QString transfer(const Project &project) {
        link_->startTransfer(project, 1);
        return waitForEnd();
    }
    // Starts a transfer of the project, `total` units long, and stops it once `units` units
    // are acknowledged.
    void transferCancelledAfter(const Project &project, int units, int total) {
        QObject stopper;
        QObject::connect(
            link_.get(), &DeviceLink::messageChanged, &stopper,
            [this, units, total](const QString &text) {
                if (text == transferProgressText(units, total))
                    link_->cancel();
            },
            Qt::QueuedConnection);
        link_->startTransfer(project, 1);
        waitForEnd();
    }
    // Reads in and applies the content to the state; the final message.
    QString readIn(EditableState &state) {
        content_.reset();
        link_->startReadIn(1);
        const QString message = waitForEnd();
        if (content_)
            applyDeviceContent(state, *content_);
        return message;
    }

private:
    QString waitForEnd() {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!link_->isBusy(), 10000); }();
        return message_;
    }

    QProcess device_;
    QString path_;
    std::unique_ptr<DeviceLink> link_;
    QString message_;
    std::optional<DeviceContent> content_;
};

}  // namespace

class TestLinkEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void sentContentComesBack_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pages");

        const QString nine =
            "1:012012012:0 2:111111111:1 3:222222222:2 4:000000000:3 5:210210210:0 "
            "6:102102102:1 7:000111222:2 8:222111000:3 9:121212121:0";
        QTest::newRow("normal") << QStringList() << 0 << QStringLiteral("1:222222222:0");
        QTest::newRow("life") << QStringList() << 1 << QStringLiteral("1:222222222:0");
        QTest::newRow("nine conditions at 9600 baud") << QStringList{"--paced"} << 0 << nine;
        QTest::newRow("slow device") << QStringList{"--delay", "30"} << 0 << nine;
        QTest::newRow("first character of the reply a pass ahead")
            << QStringList{"--split", "1", "--delay", "30"} << 0 << nine;
        QTest::newRow("first character of a life reply a pass ahead")
            << QStringList{"--split", "1", "--delay", "30"} << 1 << QStringLiteral("1:222222222:0");
        QTest::newRow("stale reply on the line") << QStringList{"--stale"} << 0 << nine;
        QTest::newRow("life: closing acknowledgement with the last row's")
            << QStringList{"--final-ack", "together"} << 1 << QStringLiteral("1:222222222:0");
    }

    void sentContentComesBack() {
        QFETCH(QStringList, options);
        QFETCH(int, mode);
        QFETCH(QString, pages);

        DeviceRig rig(options);
        QVERIFY(rig.started());
        const QStringList glider{".#......", "..#.....", "###.....", "........",
                                 "........", "........", "....#...", "#......#"};
        const Project sent = projectFrom(glider, mode, pages);
        QCOMPARE(rig.transfer(sent), QString::fromUtf8(kTransferredText));

        EditableState back;
        QCOMPARE(rig.readIn(back), QString::fromUtf8(mode == 1 ? kReadLifeText : kReadNormalText));
        QCOMPARE(back.project.mode, sent.mode);
        QCOMPARE(boardText(back.project.board), glider);
        QCOMPARE(packedPages(back.project), mode == 1 ? QString() : pages);
    }

    // A transfer stopped halfway leaves the device holding half a message; the next transfer,
    // started at once, waits until the device has dropped it, and arrives whole.
    void transferRightAfterACancel() {
        DeviceRig rig({"--delay", "20"});
        QVERIFY(rig.started());
        rig.transferCancelledAfter(projectFrom(topLeftBoard(), 0, "1:222222222:0"), 3, 12);
        const QStringList other{"########", "#......#", "#......#", "#......#",
                                "#......#", "#......#", "#......#", "########"};
        const Project second = projectFrom(other, 0, "1:012012012:1 2:111000222:3");
        QCOMPARE(rig.transfer(second), QString::fromUtf8(kTransferredText));
        EditableState back;
        QCOMPARE(rig.readIn(back), QString::fromUtf8(kReadNormalText));
        QCOMPARE(boardText(back.project.board), other);
        QCOMPARE(packedPages(back.project), QStringLiteral("1:012012012:1 2:111000222:3"));
    }

    void freshDeviceHoldsEmptyContent_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("clean line") << QStringList();
        QTest::newRow("a life reply left on the line") << QStringList{"--stale"};
    }

    void freshDeviceHoldsEmptyContent() {
        QFETCH(QStringList, options);
        DeviceRig rig(options);
        QVERIFY(rig.started());
        EditableState state;
        state.project = projectFrom(topLeftBoard(), 1, "1:222222222:0");
        QCOMPARE(rig.readIn(state), QString::fromUtf8(kReadNormalText));
        QCOMPARE(state.project.mode, Mode::Normal);
        QCOMPARE(state.project.pageCount, Value(0));
        QCOMPARE(state.project.board, Board());
    }

    void misbehavingDevice_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("messageStart");
        QTest::addColumn<QString>("messagePart");  // what tells this failure from the others

        const QString stopped = QStringLiteral("転送を中止しました：");
        const QString failed = QString::fromUtf8(kReadFailedText);
        QTest::newRow("silent: transfer") << QStringList{"--silent"} << true << 0 << stopped
                                          << QStringLiteral("の機器から応答がありません。");
        QTest::newRow("silent: read-in")
            << QStringList{"--silent"} << false << 0 << failed << QString();
        QTest::newRow("closes mid-transfer") << QStringList{"--close-after", "5"} << true << 0
                                             << stopped << QStringLiteral("との通信が切れました");
        QTest::newRow("cut reply")
            << QStringList{"--cut", "10"} << false << 0 << failed << QString();
        QTest::newRow("garbage reply")
            << QStringList{"--garbage"} << false << 0 << failed << QString();
        QTest::newRow("life: no closing acknowledgement")
            << QStringList{"--final-ack", "never"} << true << 1 << QStringLiteral("データは")
            << QStringLiteral("最後の応答だけがありません。");
    }

    void misbehavingDevice() {
        QFETCH(QStringList, options);
        QFETCH(bool, transfer);
        QFETCH(int, mode);
        QFETCH(QString, messageStart);
        QFETCH(QString, messagePart);

        DeviceRig rig(options);
        QVERIFY(rig.started());
        EditableState state;
        state.project = projectFrom(topLeftBoard(), mode, "1:222222222:0");
        const EditableState before = state;
        const QString message = transfer ? rig.transfer(state.project) : rig.readIn(state);
        QVERIFY2(message.startsWith(messageStart), qPrintable(message));
        QVERIFY2(message.contains(messagePart), qPrintable(message));
        QCOMPARE(state, before);
    }
};

QTEST_MAIN(TestLinkEndToEnd)
#include "tst_link_end_to_end.moc"
