#include "link/transfer_message.h"

#include "link/wire_format.h"

namespace tavimo {

namespace {

bool inUse(const ConditionSet &conditions, int page) {
    return conditions.actions[page] != Action::Nothing;
}

void addRows(const Board &board, std::vector<std::string> &units) {
    for (int y = kBoardSide - 1; y >= 0; --y)
        units.push_back(hexByte(rowByte(board, y)));
}

}  // namespace

int conditionsInUse(const ConditionSet &conditions) {
    int count = 0;
    for (int page = 1; page <= kLastPage; ++page)
        count += inUse(conditions, page) ? 1 : 0;
    return count;
}

TransferMessage buildTransfer(const Project &project) {
    TransferMessage message;
    if (project.mode != Mode::Normal) {
        message.units.push_back(headerUnit(Mode::Life, 0));
        addRows(project.board, message.units);
        message.closingAck = true;
        return message;
    }
    const ConditionSet &conditions = project.conditions;
    const int count = conditionsInUse(conditions);
    if (count == 0) {
        message.refusal = Refusal::NoCondition;
        return message;
    }
    for (int page = kWireMaxConditions + 1; page <= kLastPage; ++page) {
        if (inUse(conditions, page)) {
            message.refusal = Refusal::HighPages;
            return message;
        }
    }
    message.units.push_back(headerUnit(Mode::Normal, count));
    addRows(project.board, message.units);
    for (int page = kWireMaxConditions; page >= 1; --page) {
        if (!inUse(conditions, page))
            continue;
        const std::string record =
            conditionRecord(conditions.patterns[page], conditions.actions[page]);
        for (int i = 0; i < kRecordLength; i += 2)
            message.units.push_back(record.substr(i, 2));
    }
    return message;
}

}  // namespace tavimo
