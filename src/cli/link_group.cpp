#include "cli/link_group.h"

#include <QEventLoop>

#include "cli/interrupt_watch.h"

namespace tavimo::cli {

LinkGroup::LinkGroup(const QList<ChosenPort> &ports, ProgressLines &lines, LinkFactory makeLink)
    : ports_(ports), lines_(lines) {
    for (qsizetype i = 0; i < ports_.size(); ++i)
        links_.push_back(makeLink());
}

LinkGroup::~LinkGroup() = default;

bool LinkGroup::run(const Operation &operation) {
    QEventLoop loop;
    int running = 0;
    bool allSucceeded = true;
    const auto allQuiet = [this] {
        for (const auto &link : links_)
            if (link->state() != LinkState::Idle)
                return false;
        return true;
    };
    const auto maybeDone = [&] {
        if (running == 0 && allQuiet())
            loop.quit();
    };
    std::vector<QString> lastText(links_.size());  // the final message comes before the end
    for (std::size_t i = 0; i < links_.size(); ++i) {
        DeviceLink &link = *links_[i];
        const int row = lines_.add(ports_[static_cast<qsizetype>(i)].label);
        QObject::connect(&link, &DeviceLink::messageChanged, &loop,
                         [this, &lastText, i, row](const QString &text) {
                             lastText[i] = text;
                             lines_.progress(row, text);
                         });
        QObject::connect(&link, &DeviceLink::ended, &loop, [&, i, row](LinkOutcome outcome) {
            --running;
            allSucceeded = allSucceeded && outcome == LinkOutcome::Succeeded;
            lines_.outcome(row, lastText[i]);
            maybeDone();
        });
        QObject::connect(&link, &DeviceLink::stateChanged, &loop, [&] { maybeDone(); });
    }
    InterruptWatch interrupt;
    QObject::connect(&interrupt, &InterruptWatch::interrupted, &loop, [this] {
        for (const auto &link : links_)
            link->cancel();
    });
    running = static_cast<int>(links_.size());
    for (std::size_t i = 0; i < links_.size(); ++i)
        operation(*links_[i], ports_[static_cast<qsizetype>(i)].target);
    if (running > 0 || !allQuiet())
        loop.exec();
    return allSucceeded;
}

}  // namespace tavimo::cli
