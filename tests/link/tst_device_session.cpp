// The stand-in device's side of the protocol, fed character by character: what it answers,
// what it keeps, and how it starts afresh after an editor gave up halfway.

#include <QtTest>

#include "device_session.h"

using namespace tavimo;
using namespace tavimo::device;

namespace {

// Feeds text and returns the answers, written as their texts joined by '|'.
QString feed(DeviceSession &session, const char *text) {
    QStringList answers;
    for (const char *c = text; *c != '\0'; ++c)
        for (const Answer &answer : session.receive(*c))
            answers << QString::fromStdString(answer.text);
    return answers.join('|');
}

// A normal transfer: one condition (nine any cells, action ON), only the top-left cell on.
constexpr const char *kNormalTransfer =
    "01"
    "00000000000000"
    "80"
    "aaaa90";
constexpr const char *kNormalReply = "0010100000000000000aaaa90";

}  // namespace

class TestDeviceSession : public QObject {
    Q_OBJECT

private slots:
    void answersAsTheDeviceDoes_data();
    void answersAsTheDeviceDoes();
    void startsAfreshAfterAnAbandonedTransfer();
};

void TestDeviceSession::answersAsTheDeviceDoes_data() {
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("answered");
    const QString acks12 = QStringList(12, "k").join('|');
    QTest::newRow("before any transfer: empty normal content") << "00"
                                                               << "0000000000000000000";
    QTest::newRow("one ack per pair") << kNormalTransfer << acks12;
    QTest::newRow("read back after a transfer")
        << QString(kNormalTransfer) + "00" << acks12 + "|" + kNormalReply;
    QTest::newRow("life transfer: a closing ack, then the life reply")
        << "ff"
           "00000000000000"
           "80"
           "00"
        << QStringList(10, "k").join('|') + "|0ff0100000000000000";
    QTest::newRow("half a pair waits") << "0"
                                       << "";
}

void TestDeviceSession::answersAsTheDeviceDoes() {
    QFETCH(QString, received);
    QFETCH(QString, answered);
    DeviceSession session;
    QCOMPARE(feed(session, received.toLatin1().constData()), answered);
}

void TestDeviceSession::startsAfreshAfterAnAbandonedTransfer() {
    DeviceSession session;
    feed(session, kNormalTransfer);
    feed(session, "01000");  // a transfer cut short, and half a pair
    session.reset();
    QCOMPARE(feed(session, "00"), QString(kNormalReply));
}

QTEST_APPLESS_MAIN(TestDeviceSession)
#include "tst_device_session.moc"
