#include "link/reply_readings.h"

#include <vector>

namespace tavimo {

namespace {

enum class Fit { Out, Partial, Whole };

struct Reading {
    Fit fit = Fit::Out;
    bool exact = false;  // it ends where the characters end
    std::optional<DeviceContent> content;
};

Reading weigh(std::string_view text, bool settled) {
    Reading reading;
    if (text.size() < kReplyHeadLength) {
        reading.fit = settled ? Fit::Out : Fit::Partial;
        return reading;
    }
    const std::optional<std::size_t> length = expectedReplyLength(text);
    if (!length)
        return reading;
    if (text.size() < *length) {
        reading.fit = settled ? Fit::Out : Fit::Partial;
        return reading;
    }
    reading.content = decodeReply(text);
    reading.fit = reading.content ? Fit::Whole : Fit::Out;
    reading.exact = text.size() == *length;
    return reading;
}

}  // namespace

void ReplyReadings::holdLoneCharacter(char c) {
    stream_ += c;
    ++held_;
}

void ReplyReadings::append(std::string_view characters) {
    stream_ += characters;
}

ReplyReadings::Judgement ReplyReadings::judge(bool settled) const {
    std::vector<Reading> fitting;
    bool partial = false;
    for (std::size_t start = 0; start <= held_; ++start) {
        Reading reading = weigh(std::string_view(stream_).substr(start), settled);
        partial = partial || reading.fit == Fit::Partial;
        if (reading.fit != Fit::Out)
            fitting.push_back(std::move(reading));
    }
    if (fitting.empty())
        return {Verdict::Fail, std::nullopt};
    if (partial)
        return {};
    if (fitting.size() == 1)
        return {Verdict::Take, fitting.front().content};
    if (!settled)
        return {};
    const Reading *exact = nullptr;
    for (const Reading &reading : fitting) {
        if (!reading.exact)
            continue;
        if (exact != nullptr)
            return {Verdict::Fail, std::nullopt};
        exact = &reading;
    }
    if (exact == nullptr)
        return {Verdict::Fail, std::nullopt};
    return {Verdict::Take, exact->content};
}

}  // namespace tavimo
