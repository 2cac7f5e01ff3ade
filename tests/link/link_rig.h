#pragma once
// A device link on a scripted port for the link's tests: every COM number stands for one fake
// device, the limits are short, and what the link says is recorded.

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "link/device_link.h"
#include "link/link_messages.h"
#include "link_fixtures.h"
#include "support/fake_serial_port.h"
#include "support/short_link_limits.h"

namespace tavimo::test {

inline const QString kDevice = QStringLiteral("/dev/fake1");
inline const QString kWorkedUnits = QStringLiteral("0100000000000000") + "80aaaa90";
inline const QString kLifeUnits = QStringLiteral("ff00000000000000") + "80";

inline Project workedProject(bool life) {
    return projectFrom(topLeftBoard(), life ? 1 : 0, "1:222222222:0");
}

// A link on a fake port whose every COM number stands for the device given.
struct Rig {
    FakeSerialPort *port = nullptr;
    DeviceLink link;
    QSignalSpy messages{&link, &DeviceLink::messageChanged};
    QSignalSpy contents{&link, &DeviceLink::contentRead};
    QSignalSpy busy{&link, &DeviceLink::busyChanged};

    explicit Rig(const QString &device = kDevice)
        : link(
              [this] {
                  auto made = std::make_unique<FakeSerialPort>();
                  port = made.get();
                  return made;
              },
              PortResolver([device](const QString &) { return device; },
                           [] { return QList<SystemPort>(); }),
              shortLinkLimits()) {}

    // Answers the n-th pair written with the n-th entry ('+' parts arrive one by one).
    void acknowledge(const QStringList &answers) {
        port->device = [answers, pairs = 0, half = false](FakeSerialPort &p,
                                                          const QByteArray &bytes) mutable {
            for (int i = 0; i < bytes.size(); ++i) {
                half = !half;
                if (!half && pairs < answers.size())
                    p.arrivePieces(answers[pairs++]);
                else if (!half)
                    ++pairs;
            }
        };
    }

    // Plays read-in passes: groups split by '|' arrive one per pass, the first after the
    // request; once the link stops its passes, the rest arrives.
    void answerPasses(const QString &script) {
        auto groups = std::make_shared<QStringList>(script.split(QLatin1Char('|')));
        port->device = [groups](FakeSerialPort &p, const QByteArray &) {
            if (p.written == "00" && !groups->isEmpty())
                p.arrivePieces(groups->takeFirst());
        };
        auto *timer1 = link.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer1);
        QObject::connect(timer1, &QTimer::timeout, port, [groups, timer1, p = port] {
            do {
                if (!groups->isEmpty())
                    p->arrivePieces(groups->takeFirst());
            } while (!timer1->isActive() && !groups->isEmpty());
        });
    }

    // Waits for the operation to end; its final message.
    QString finalMessage() {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!link.isBusy(), 5000); }();
        return messages.isEmpty() ? QString() : messages.last().at(0).toString();
    }

    // The operation's messages were "", then the progress given, then one final text; the
    // port is closed and the link idle.
    void verifyEnded(const QStringList &progress = {}) {
        QStringList texts;
        for (const QList<QVariant> &message : messages)
            texts << message.at(0).toString();
        QVERIFY(texts.size() >= 2);
        QCOMPARE(texts.first(), QString());
        QCOMPARE(texts.mid(1, texts.size() - 2), progress);
        QVERIFY(!port->isOpen());
        QCOMPARE(busy.size(), 2);
        QCOMPARE(busy.last().at(0).toBool(), false);
    }
};

// The progress of a transfer of `units` units up to `acknowledged` of them.
inline QStringList progressUpTo(int acknowledged, int units) {
    QStringList texts;
    for (int done = 0; done <= acknowledged; ++done)
        texts << transferProgressText(done, units);
    return texts;
}

inline const QStringList kReading{QString::fromUtf8(kReadingText)};

}  // namespace tavimo::test
