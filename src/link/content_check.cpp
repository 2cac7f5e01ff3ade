#include "link/content_check.h"

#include <algorithm>

namespace tavimo {

namespace {

bool sameLamps(const Board &a, const Board &b) {
    for (int n = 0; n < kBoardCells; ++n)
        if ((a.at(n) != 0) != (b.at(n) != 0))
            return false;
    return true;
}

// The pages a transfer sends, in sending order: those in use, from page 9 down.
std::vector<int> pagesSent(const ConditionSet &conditions) {
    std::vector<int> pages;
    for (int page = kEditorPages; page >= 1; --page)
        if (conditions.actions[page] != Action::Nothing)
            pages.push_back(page);
    return pages;
}

}  // namespace

ContentDifferences compareWithDevice(const Project &sent, const DeviceContent &read) {
    ContentDifferences differences;
    differences.mode = sent.mode != read.mode;
    differences.board = !sameLamps(sent.board, read.board);
    if (sent.mode != Mode::Normal || read.mode != Mode::Normal)
        return differences;
    const std::vector<int> pages = pagesSent(sent.conditions);
    if (pages.size() != read.records.size()) {
        differences.conditionCount = true;
        return differences;
    }
    for (std::size_t j = 0; j < pages.size(); ++j) {
        const int page = pages[j];
        const WireCondition expected{sent.conditions.patterns[page], sent.conditions.actions[page]};
        if (!(read.records[j] == expected))
            differences.pages.push_back(page);
    }
    std::sort(differences.pages.begin(), differences.pages.end());
    return differences;
}

}  // namespace tavimo
