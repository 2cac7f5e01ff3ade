#pragma once
// The check after a transfer: what the device holds, read back, against what was sent. It
// compares what the device keeps: the mode, the board (a cell on or off), and in normal mode
// the conditions in use, page by page in the order they were sent.

#include <vector>

#include "link/read_in_reply.h"

namespace tavimo {

// Where the device's content differs from the project sent.
struct ContentDifferences {
    bool mode = false;
    bool board = false;
    bool conditionCount = false;  // the device holds another number of conditions
    std::vector<int> pages;       // the project's pages whose condition came back otherwise

    bool any() const { return mode || board || conditionCount || !pages.empty(); }
};

// The differences between the project as sent and the content read back. Conditions are
// compared only when both are in normal mode, and page by page only when their count agrees.
ContentDifferences compareWithDevice(const Project &sent, const DeviceContent &read);

}  // namespace tavimo
