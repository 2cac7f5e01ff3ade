#pragma once
// A serial line on a real pseudo-terminal whose far end a test script plays: the editor's
// link opens the near end through the system's serial layer, as it opens a real port.
//
// The script answers each read-in request "00" with groups of characters split by '|': the
// first group goes out as soon as the request has come, each next one just after a pass of the
// link ends (its timer Timer1 fires), so a group lands in the pass after. Within a group, '+'
// splits the characters into separate writes. Groups left when the read-in ends still go
// out on the later passes' times, or at once when the next request comes: a late answer.

#include <unistd.h>

#include <QByteArray>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "pseudo_terminal.h"

namespace tavimo::test {

class ScriptedLine {
public:
    // The terminal keeps its near end open too, so the line and what waits on it outlive each
    // opening by the editor, as on a port whose device stays plugged in.
    ScriptedLine() {
        if (!terminal_.open().empty())
            return;
        master_ = terminal_.fd();
        path_ = QString::fromStdString(terminal_.path());
        notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { takeInput(); });
    }
    ScriptedLine(const ScriptedLine &) = delete;
    ScriptedLine &operator=(const ScriptedLine &) = delete;

    // The near end's path, such as /dev/pts/7; empty when the line could not be made.
    QString path() const { return path_; }

    // Plays the passes of the link whose pass timer is timer1.
    void followPasses(QTimer *timer1) {
        QObject::connect(timer1, &QTimer::timeout, notifier_.get(), [this] { sendGroup(); });
    }
    // The answers to the coming requests, one script per request, in order.
    void answerRequests(const QStringList &scripts) { scripts_ = scripts; }

    QByteArray received;  // everything the editor wrote, in order

private:
    void takeInput() {
        char buffer[256];
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        for (ssize_t i = 0; i < count; ++i) {
            received += buffer[i];
            if (received.size() % 2 == 0 && received.endsWith("00"))
                answerRequest();
        }
    }
    void answerRequest() {
        while (!groups_.isEmpty())  // a late answer to the request before
            sendGroup();
        if (scripts_.isEmpty())
            return;
        groups_ = scripts_.takeFirst().split(QLatin1Char('|'));
        sendGroup();
    }
    void sendGroup() {
        if (groups_.isEmpty())
            return;
        for (const QString &piece :
             groups_.takeFirst().split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
            const QByteArray bytes = piece.toLatin1();
            if (::write(master_, bytes.constData(), static_cast<size_t>(bytes.size())) !=
                bytes.size())
                qWarning("the scripted line could not send %s", bytes.constData());
        }
    }

    device::PseudoTerminal terminal_;  // first: it closes after the notifier on it is gone
    int master_ = -1;
    QString path_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QStringList scripts_;
    QStringList groups_;
};

}  // namespace tavimo::test
