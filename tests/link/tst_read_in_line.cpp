// The read-in on a real pseudo-terminal through the system's serial layer, against a device
// that a script plays pass by pass: replies that begin late, strays, replies split in their
// head, late replies and replies back to back. Each case checks the message and the state.

#include <QSignalSpy>
#include <QTest>

#include "link/device_link.h"
#include "link/link_messages.h"
#include "link/qt_serial_port.h"
#include "link_fixtures.h"
#include "support/scripted_line.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

const QString kNormal = QStringLiteral("0010100000000000000aaaa90");  // one condition
const QString kTwo = QStringLiteral("002ffffffffffffffff") + "aaaa90" + "000000";
const QString kLife = QStringLiteral("0ff0100000000000000");
const QString kLifeFull = QStringLiteral("0ffffffffffffffffff");

// A link whose COM1 is the scripted line, with the editor's own limits.
struct LineRig {
    ScriptedLine line;
    DeviceLink link{[] { return std::make_unique<QtSerialPort>(); },
                    PortResolver(
                        [this](const QString &name) {
                            return name == QStringLiteral("TAVIMO_COM1") ? line.path() : QString();
                        },
                        [] { return QList<SystemPort>(); }),
                    LinkLimits()};
    std::optional<DeviceContent> content;
    QString message;

    LineRig() {
        line.followPasses(link.findChild<QTimer *>(QStringLiteral("Timer1")));
        QObject::connect(&link, &DeviceLink::contentRead,
                         [this](const DeviceContent &read) { content = read; });
        QObject::connect(&link, &DeviceLink::messageChanged,
                         [this](const QString &text) { message = text; });
    }

    // Reads in and applies what was read to state; the final message.
    QString readIn(EditableState &state) {
        content.reset();
        link.startReadIn(1);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!link.isBusy(), 10000); }();
        if (content)
            applyDeviceContent(state, *content);
        return message;
    }
};

// An editor state that every read-in case changes: all lamps on, life mode, three pages.
EditableState someState() {
    EditableState state;
    state.project =
        projectFrom(QStringList(8, "########"), 1, "1:000000000:1 2:111111111:2 3:012012012:3");
    state.pageShown = 3;
    return state;
}

// The state after a read-in of reply (empty: a failed read-in) into before.
EditableState expectedState(const EditableState &before, const QString &reply) {
    EditableState state = before;
    if (!reply.isEmpty())
        applyDeviceContent(state, *decodeReply(reply.toStdString()));
    return state;
}

QString messageFor(const QString &reply) {
    if (reply.isEmpty())
        return QString::fromUtf8(kReadFailedText);
    return QString::fromUtf8(reply.mid(1, 2) == QStringLiteral("ff") ? kReadLifeText
                                                                     : kReadNormalText);
}

}  // namespace

class TestReadInLine : public QObject {
    Q_OBJECT

private slots:
    void readIn_data() {
        QTest::addColumn<QStringList>("scripts");  // one per read-in, in order
        QTest::addColumn<QStringList>("taken");    // the reply each takes; empty when it fails

        QTest::newRow("first character in an earlier pass than the rest")
            << QStringList{"0|" + kNormal.mid(1)} << QStringList{kNormal};
        QTest::newRow("first character in an earlier pass: two records")
            << QStringList{"0|" + kTwo.mid(1)} << QStringList{kTwo};
        QTest::newRow("a stray, then a whole reply in a later pass")
            << QStringList{"x|" + kNormal} << QStringList{kNormal};
        QTest::newRow("a stray, then a life reply")
            << QStringList{"k|" + kLife} << QStringList{kLife};
        for (const QString &reply : {kNormal, kLife}) {
            for (int split = 1; split <= 4; ++split)
                QTest::addRow("%s reply split after character %d",
                              reply == kLife ? "life" : "normal", split)
                    << QStringList{reply.left(split) + "|" + reply.mid(split)}
                    << QStringList{reply};
        }
        QTest::newRow("a late reply, then a second read-in")
            << QStringList{"|" + kLifeFull, kNormal} << QStringList{QString(), kNormal};
        QTest::newRow("two replies back to back, then a second read-in")
            << QStringList{kLifeFull + "+" + kNormal, kLife} << QStringList{kLifeFull, kLife};
        QTest::newRow("two replies in passes one after the other, then a second read-in")
            << QStringList{kLifeFull + "|" + kNormal, kLife} << QStringList{kLifeFull, kLife};
        QTest::newRow("held character, reply and more: not certain")
            << QStringList{"0|" + kNormal.mid(1) + "kk"} << QStringList{QString()};
    }

    void readIn() {
        QFETCH(QStringList, scripts);
        QFETCH(QStringList, taken);

        LineRig rig;
        QVERIFY(!rig.line.path().isEmpty());
        rig.line.answerRequests(scripts);
        EditableState state = someState();
        for (const QString &reply : taken) {
            const EditableState before = state;
            QCOMPARE(rig.readIn(state), messageFor(reply));
            QCOMPARE(state, expectedState(before, reply));
        }
    }
};

QTEST_MAIN(TestReadInLine)
#include "tst_read_in_line.moc"
