/*
 * Runs the soak as a chain of zero-delay timer callbacks. beginCycle starts a transfer, and the
 * link's busyChanged(false) schedules onOperationEnded. That dispatches on step_ to afterTransfer,
 * which starts a read-in, or to afterReadIn; both reach endCycle, which schedules the next
 * beginCycle. The link's messageChanged and contentRead signals fill message_ and received_, which
 * the after-steps then check. Random projects and the expected read-in content are built here, and
 * residentKb reads VmRSS from /proc/self/status.
 */
#include "soak_run.h"

#include <QFile>
#include <QTimer>
#include <cstdio>

#include "link/device_memory.h"
#include "link/link_messages.h"

namespace tavimo::soak {

namespace {

// A project in the mode given with a random board and 1..9 pages in use, each with a random
// pattern and an action that is sent.
Project randomProject(std::mt19937 &random, Mode mode) {
    std::uniform_int_distribution<int> bit(0, 1);
    std::uniform_int_distribution<int> cell(kPatternOff, kPatternAny);
    std::uniform_int_distribution<int> action(static_cast<int>(Action::On),
                                              static_cast<int>(Action::Random));
    std::uniform_int_distribution<int> pages(1, kEditorPages);
    Project project;
    project.mode = mode;
    for (int n = 0; n < kBoardCells; ++n)
        project.board.at(n) = static_cast<Value>(bit(random));
    // Pages are numbered from 1, so the loop fills pages 1..pageCount and leaves the rest
    // untouched.
    project.pageCount = static_cast<Value>(pages(random));
    for (int page = 1; page <= project.pageCount; ++page) {
        for (int k = 0; k < kPatternCells; ++k)
            project.conditions.patterns[page].at(k) = static_cast<Value>(cell(random));
        project.conditions.actions[page] = static_cast<Action>(action(random));
    }
    return project;
}

// What a read-in of the device must bring back after the transfer of project: the mode, the
// board and, in normal mode, the pages in use in the order sent (the highest first).
DeviceContent expectedContent(const Project &project) {
    DeviceContent content{project.mode, project.board, {}};
    // Only normal mode brings back pages: with pageCount 3 the records are pages 3, 2, 1.
    if (project.mode == Mode::Normal)
        for (int page = project.pageCount; page >= 1; --page)
            content.records.push_back(
                {project.conditions.patterns[page], project.conditions.actions[page]});
    return content;
}

// The content as the device would reply it, to show a mismatch.
QString replyText(const DeviceContent &content) {
    DeviceMemory memory{content.mode, content.board, {}};
    for (const WireCondition &record : content.records)
        memory.records.push_back(conditionRecord(record.pattern, record.action));
    return QString::fromStdString(readInReply(memory));
}

}  // namespace

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // readLine keeps the newline, so an empty line means end of file. For "VmRSS:   12345 kB",
    // mid(6) and trimmed give "12345 kB", and the first word gives 12345.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

SoakRun::SoakRun(DeviceLink &link, int cycles, unsigned seed)
    : link_(link), cycles_(cycles), random_(seed) {
    connect(&link_, &DeviceLink::messageChanged, this,
            [this](const QString &text) { message_ = text; });
    connect(&link_, &DeviceLink::contentRead, this,
            [this](const DeviceContent &content) { received_ = content; });
    connect(&link_, &DeviceLink::busyChanged, this, [this](bool busy) {
        if (!busy)  // the link has ended its operation; the next one starts afresh
            QTimer::singleShot(0, this, &SoakRun::onOperationEnded);
    });
}

void SoakRun::start() {
    report_.startKb = residentKb();
    QTimer::singleShot(0, this, &SoakRun::beginCycle);
}

void SoakRun::beginCycle() {
    if (report_.cycles == cycles_) {
        report_.endKb = residentKb();
        emit finished();
        return;
    }
    const int cycle = report_.cycles;
    // Cycles 0, 1, 2, 3 use COM1, COM2, COM1, COM2 in normal, normal, life, life mode, so each
    // mode runs on both ports.
    portNumber_ = 1 + cycle % 2;
    sent_ = randomProject(random_, (cycle / 2) % 2 == 0 ? Mode::Normal : Mode::Life);
    step_ = Step::Transfer;
    // Cleared so that a message left from the previous operation cannot pass as this transfer's
    // result.
    message_.clear();
    link_.startTransfer(sent_, portNumber_);
}

void SoakRun::onOperationEnded() {
    if (step_ == Step::Transfer)
        afterTransfer();
    else
        afterReadIn();
}

void SoakRun::afterTransfer() {
    if (message_ != QString::fromUtf8(kTransferredText)) {
        complain("transfer failed", message_);
        endCycle();
        return;
    }
    step_ = Step::ReadIn;
    message_.clear();
    // Reset so that a read-in ending without contentRead counts as a failure instead of comparing
    // stale content.
    received_.reset();
    link_.startReadIn(portNumber_);
}

void SoakRun::afterReadIn() {
    const char *success = sent_.mode == Mode::Life ? kReadLifeText : kReadNormalText;
    if (message_ != QString::fromUtf8(success) || !received_) {
        complain("read-in failed", message_);
    } else if (const DeviceContent expected = expectedContent(sent_); *received_ != expected) {
        ++report_.mismatches;
        // report_.cycles + 1 is this cycle's number, since the count rises only in endCycle.
        std::fprintf(stderr, "cycle %d, COM%d: sent    %s\n%*sread in %s\n", report_.cycles + 1,
                     portNumber_, qPrintable(replyText(expected)), 18, "",
                     qPrintable(replyText(*received_)));
    }
    endCycle();
}

void SoakRun::endCycle() {
    ++report_.cycles;
    // warmKb is recorded once, after the first cycle.
    if (report_.cycles == 1)
        report_.warmKb = residentKb();
    if (report_.cycles % 100 == 0)
        std::fprintf(stderr, "%d cycles, %ld kB resident\n", report_.cycles, residentKb());
    // Scheduling the next cycle through the event loop instead of calling it keeps the stack from
    // deepening as cycles chain.
    QTimer::singleShot(0, this, &SoakRun::beginCycle);
}

void SoakRun::complain(const char *what, const QString &detail) {
    ++report_.failures;
    std::fprintf(stderr, "cycle %d, COM%d: %s: %s\n", report_.cycles + 1, portNumber_, what,
                 qPrintable(detail));
}

}  // namespace tavimo::soak
