// tavimo-device: a stand-in for the lamp device on a pseudo-terminal, to try the editor's
// link without hardware. See --help.

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "device_options.h"
#include "device_session.h"
#include "pseudo_terminal.h"

namespace {

using namespace tavimo::device;
using std::chrono::microseconds;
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
    std::string text = options.garbage ? garbageLike(answer.text) : answer.text;
    if (options.cut >= 0 && static_cast<std::size_t>(options.cut) < text.size())
        text.resize(static_cast<std::size_t>(options.cut));
    return text;
}

bool sendAll(int fd, const std::string &text, bool paced) {
    const std::size_t step = paced ? 1 : text.size();
    for (std::size_t at = 0; at < text.size() && !stopRequested; at += step) {
        if (write(fd, text.data() + at, std::min(step, text.size() - at)) < 0)
            return false;
        if (paced)
            std::this_thread::sleep_for(microseconds(1042));  // one character at 9600 baud
    }
    return true;
}

void answer(int fd, const std::vector<Answer> &answers, const Options &options) {
    for (const Answer &each : answers) {
        if (each.kind == Answer::Kind::ClosingAcknowledgement)
            pause(milliseconds(50));  // the device finishes its work before it says so
        pause(milliseconds(options.delayMs));
        if (!sendAll(fd, shaped(each, options), options.paced))
            std::cerr << "tavimo-device: cannot send\n";
    }
}

int run(const Options &options) {
    PseudoTerminal terminal;
    if (const std::string error = terminal.open(); !error.empty()) {
        std::cerr << "tavimo-device: " << error << '\n';
        return 1;
    }
    std::cout << terminal.path() << std::endl;
    DeviceSession session;
    long received = 0;
    const auto closing = [&] { return options.closeAfter >= 0 && received >= options.closeAfter; };
    // A line quiet for longer than the editor waits for an answer means the editor gave up:
    // what was half-received is forgotten, so the next request starts afresh.
    const int idleResetMs = options.delayMs + 4000;
    while (!stopRequested && !closing()) {
        pollfd watch{terminal.fd(), POLLIN, 0};
        const int ready = poll(&watch, 1, idleResetMs);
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
        for (ssize_t i = 0; i < count && !stopRequested && !closing(); ++i) {
            ++received;
            const std::vector<Answer> answers = session.receive(buffer[i]);
            if (!options.silent)
                answer(terminal.fd(), answers, options);
        }
    }
    if (closing())
        std::cerr << "tavimo-device: closing the line after " << received << " characters\n";
    return 0;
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
