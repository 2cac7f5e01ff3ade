// tavimo-device: a stand-in for the lamp device on a pseudo-terminal, to try the editor's
// link without hardware. See --help.

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "device_options.h"
#include "device_session.h"
#include "pseudo_terminal.h"
#include "wire_pace.h"

namespace {

using namespace tavimo::device;
using std::chrono::milliseconds;

volatile sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocked poll() returns at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Sleeps for the time given, cut short by a stop request.
void pause(milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (!stopRequested && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            milliseconds(10), end - std::chrono::steady_clock::now()));
}

std::string garbageLike(const std::string &reply) {
    std::string text;
    for (std::size_t i = 0; i < reply.size(); ++i)
        text += static_cast<char>('g' + i % 20);
    return text;
}

// What is actually sent for an answer under the options.
std::string shaped(const Answer &answer, const Options &options) {
    if (answer.kind != Answer::Kind::Reply)
        return answer.text;
    const std::string reply = alteredReply(answer.text, options);
    std::string text = options.garbage ? garbageLike(reply) : reply;
    if (options.cut >= 0 && static_cast<std::size_t>(options.cut) < text.size())
        text.resize(static_cast<std::size_t>(options.cut));
    return text;
}

// How long before a deadline this thread goes to sleep: what its sleeps have overslept of late.
// A sleep wakes some tens of microseconds late (more on a busy machine), more than a wire's
// timing allows; each thread learns its own lateness.
thread_local std::chrono::nanoseconds wakeLead{std::chrono::microseconds(50)};

// Waits until the time given, to some microseconds, cut short by a stop request: it sleeps
// (clock_nanosleep to an absolute time, in steps of at most 10 ms so that a stop is noticed)
// until the learnt lateness (and a margin) before the time, then watches the clock for what is
// left, which is short. Watching the clock for longer kept the processor busy: with several devices
// (--devices) on a machine with fewer cores, they all watch at the same moments and keep each
// other, and the program they serve, from running.
void sleepUntil(WirePace::Clock::time_point when) {
    using std::chrono::nanoseconds;
    constexpr nanoseconds kLongestLead = std::chrono::microseconds(300);
    constexpr nanoseconds kMargin = std::chrono::microseconds(15);  // for a sleep later than most
    const auto wake = when - wakeLead - kMargin;
    while (!stopRequested && WirePace::Clock::now() < wake) {
        const auto step = std::min(wake, WirePace::Clock::now() + milliseconds(10));
        const auto since = step.time_since_epoch();
        timespec at{};
        at.tv_sec =
            static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
        at.tv_nsec = static_cast<long>((since - std::chrono::seconds(at.tv_sec)).count());
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
        if (step == wake) {  // learn from the last step: how late it woke
            const nanoseconds late = WirePace::Clock::now() - wake;
            wakeLead += (std::clamp(late, nanoseconds(0), kLongestLead) - wakeLead) / 8;
        }
    }
    while (!stopRequested && WirePace::Clock::now() < when)
        std::this_thread::yield();
}

// Writes the text in one write; paced, once its last character would have crossed the line.
bool sendGroup(int fd, const std::string &text, bool paced, WirePace &wire,
               WirePace::Clock::time_point ready) {
    if (paced) {
        for (std::size_t i = 0; i < text.size(); ++i)
            ready = wire.sent(ready);
        sleepUntil(ready);
    }
    return stopRequested ||
           write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// Writes the text; paced, one character at a time as each would reach the other end.
bool send(int fd, const std::string &text, bool paced, WirePace &wire,
          WirePace::Clock::time_point ready) {
    if (!paced)
        return sendGroup(fd, text, false, wire, ready);
    for (char c : text)
        if (!sendGroup(fd, std::string(1, c), true, wire, ready))
            return false;
    return true;
}

// Sends the answers to what was received by `ready`, shaped by the options.
void answer(int fd, std::vector<Answer> answers, const Options &options, WirePace &wire,
            WirePace::Clock::time_point ready) {
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].kind != Answer::Kind::ClosingAcknowledgement)
            continue;
        if (options.finalAck == FinalAck::Together && i > 0)
            answers[i - 1].text += answers[i].text;
        if (options.finalAck != FinalAck::Apart)
            answers.erase(answers.begin() + static_cast<std::ptrdiff_t>(i--));
    }
    bool sent = true;
    for (const Answer &each : answers) {
        if (each.kind == Answer::Kind::ClosingAcknowledgement)
            pause(milliseconds(50));  // the device finishes its work before it says so
        pause(milliseconds(options.delayMs));
        if (each.kind == Answer::Kind::ClosingAcknowledgement || options.delayMs > 0)
            ready = WirePace::Clock::now();
        const std::string text = shaped(each, options);
        if (each.kind == Answer::Kind::Acknowledgement) {
            sent = sent && sendGroup(fd, text, options.paced, wire, ready);
        } else if (each.kind == Answer::Kind::Reply && options.split >= 0 &&
                   static_cast<std::size_t>(options.split) < text.size()) {
            const auto split = static_cast<std::size_t>(options.split);
            sent = sent && send(fd, text.substr(0, split), options.paced, wire, ready);
            pause(milliseconds(kSplitPauseMs));
            sent =
                sent && send(fd, text.substr(split), options.paced, wire, WirePace::Clock::now());
        } else {
            sent = sent && send(fd, text, options.paced, wire, ready);
        }
    }
    if (!sent)
        std::cerr << "tavimo-device: cannot send\n";
}

// A life game reply with every lamp on: what a device answered some time ago.
constexpr const char *kStaleReply = "0ffffffffffffffffff";

// Plays one device on the terminal until asked to stop or, with --close-after, until enough
// has been received.
int serve(const PseudoTerminal &terminal, const Options &options) {
    DeviceSession session;
    WirePace wire;
    long received = 0;
    const auto closing = [&] { return options.closeAfter >= 0 && received >= options.closeAfter; };
    // A line quiet for a second, long after the editor would have answered, means the editor
    // gave up or was stopped: what was half-received is forgotten, so the next request starts
    // afresh.
    constexpr int kIdleResetMs = 1000;
    while (!stopRequested && !closing()) {
        pollfd watch{terminal.fd(), POLLIN, 0};
        const int ready = poll(&watch, 1, kIdleResetMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready == 0) {
            session.reset();
            continue;
        }
        char buffer[256];
        const ssize_t count = read(terminal.fd(), buffer, sizeof buffer);
        if (count < 0 && errno != EINTR && errno != EAGAIN) {
            std::cerr << "tavimo-device: the line failed\n";
            return 1;
        }
        const auto seen = WirePace::Clock::now();
        for (ssize_t i = 0; i < count && !stopRequested && !closing(); ++i) {
            ++received;
            const auto crossed = options.paced ? wire.received(seen) : seen;
            std::vector<Answer> answers = session.receive(buffer[i]);
            if (!options.silent && !answers.empty())
                answer(terminal.fd(), std::move(answers), options, wire, crossed);
        }
    }
    if (closing())
        std::cerr << "tavimo-device: closing the line after " << received << " characters\n";
    return 0;
}

// Opens the lines, prints their paths, then serves each: one in this thread, several in a
// thread each, so that a paced device never waits for another.
int run(const Options &options) {
    std::vector<std::unique_ptr<PseudoTerminal>> terminals;
    for (int i = 0; i < options.devices; ++i) {
        terminals.push_back(std::make_unique<PseudoTerminal>());
        if (const std::string error = terminals.back()->open(); !error.empty()) {
            std::cerr << "tavimo-device: " << error << '\n';
            return 1;
        }
    }
    if (options.paced)  // wake on time: the pace is kept to the microsecond (threads inherit it)
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    for (const auto &terminal : terminals) {
        if (options.stale && write(terminal->fd(), kStaleReply, std::strlen(kStaleReply)) < 0)
            std::cerr << "tavimo-device: cannot send\n";
        std::cout << terminal->path() << '\n';
    }
    std::cout << std::flush;
    if (terminals.size() == 1)
        return serve(*terminals.front(), options);
    std::vector<int> results(terminals.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < terminals.size(); ++i)
        threads.emplace_back([&, i] { results[i] = serve(*terminals[i], options); });
    for (std::thread &thread : threads)
        thread.join();
    return *std::max_element(results.begin(), results.end());
}

}  // namespace

int main(int argc, char **argv) {
    std::string error;
    const auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "tavimo-device: " << error << '\n' << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    installStopHandlers();
    return run(*options);
}
