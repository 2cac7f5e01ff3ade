#include "cli/interrupt_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace tavimo::cli {

namespace {

int wakeUp[2] = {-1, -1};  // the signal handler writes to [1], the event loop reads [0]

void restoreUsualEffect() {
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
}

void onSignal(int) {
    const char byte = 1;
    (void)!::write(wakeUp[1], &byte, 1);
}

}  // namespace

InterruptWatch::InterruptWatch(QObject *parent) : QObject(parent) {
    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(wakeUp[0], &byte, 1) > 0) {
        }
        restoreUsualEffect();
        emit interrupted();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

InterruptWatch::~InterruptWatch() {
    restoreUsualEffect();
}

}  // namespace tavimo::cli
