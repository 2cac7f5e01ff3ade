#pragma once
// Several ports served at once: one device link per port, all on this thread's event loop.
// Each port's progress and outcome go to its own line; Ctrl+C stops every link cleanly (the
// lines are then kept quiet for the devices before the program ends).

#include <QList>
#include <functional>
#include <memory>

#include "cli/port_choice.h"
#include "cli/progress_lines.h"
#include "link/device_link.h"

namespace tavimo::cli {

class LinkGroup {
public:
    // Makes the link of each port. Tests give links on their own ports and limits.
    using LinkFactory = std::function<std::unique_ptr<DeviceLink>()>;
    // One operation started on a link, for its port's target.
    using Operation = std::function<void(DeviceLink &link, const LinkTarget &target)>;

    LinkGroup(const QList<ChosenPort> &ports, ProgressLines &lines, LinkFactory makeLink);
    ~LinkGroup();

    // Starts operation on every port and returns once every link has ended and is idle. True
    // when every port succeeded.
    bool run(const Operation &operation);

    // The link of the port at index i, for connecting to what it reads.
    DeviceLink &link(int i) { return *links_[i]; }

private:
    QList<ChosenPort> ports_;
    ProgressLines &lines_;
    std::vector<std::unique_ptr<DeviceLink>> links_;
};

}  // namespace tavimo::cli
