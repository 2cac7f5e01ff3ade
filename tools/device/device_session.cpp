#include "device_session.h"

namespace tavimo::device {

namespace {

Answer acknowledgement() {
    return {Answer::Kind::Acknowledgement, std::string(1, kAcknowledgement)};
}

}  // namespace

std::vector<Answer> DeviceSession::receive(char c) {
    half_ += c;
    if (half_.size() < 2)
        return {};
    const std::string pair = half_;
    half_.clear();
    return receivePair(pair);
}

void DeviceSession::reset() {
    half_.clear();
    units_.clear();
    expectedUnits_ = 0;
}

std::vector<Answer> DeviceSession::receivePair(const std::string &pair) {
    if (expectedUnits_ == 0) {
        if (pair == "00")
            return {{Answer::Kind::Reply, readInReply(memory_)}};
        expectedUnits_ = transferUnits(pair);
        if (expectedUnits_ > 0)
            units_ = {pair};
        return {acknowledgement()};
    }
    units_.push_back(pair);
    std::vector<Answer> answers{acknowledgement()};
    if (static_cast<int>(units_.size()) < expectedUnits_)
        return answers;
    expectedUnits_ = 0;
    if (const auto received = receiveTransfer(units_)) {
        memory_ = *received;
        if (memory_.mode == Mode::Life)
            answers.push_back(
                {Answer::Kind::ClosingAcknowledgement, std::string(1, kAcknowledgement)});
    }
    units_.clear();
    return answers;
}

}  // namespace tavimo::device
