#pragma once
// Where a read-in reply begins. The characters that come after the request belong to the
// reply unless they are strays; a pass that brings a single character leaves it open whether
// that character is a stray or the reply's first. Each possible start is one reading of what
// has come, and a reading is taken only when it is the one certain whole reply:
//
//   holdLoneCharacter   a pass brought one character: a stray, or the reply's first
//   append              the characters of the first pass with two or more, and all later ones
//   judge               wait, take one reading's content, or fail

#include <optional>
#include <string>
#include <string_view>

#include "link/read_in_reply.h"

namespace tavimo {

class ReplyReadings {
public:
    enum class Verdict {
        Wait,  // a possible reading is not whole yet, or more characters could still change
               // which reading is right
        Take,  // content holds the one certain reply
        Fail,  // no reading fits, or it is not certain which one does
    };
    struct Judgement {
        Verdict verdict = Verdict::Wait;
        std::optional<DeviceContent> content;
    };

    // A pass brought exactly this one character.
    void holdLoneCharacter(char c);
    // Characters that came after those held, in arrival order.
    void append(std::string_view characters);
    // How many readings are weighed: one per held character, and the one after them all.
    std::size_t count() const { return held_ + 1; }

    // The verdict on what has come so far. With settled, no more characters are coming: a
    // reading that is not whole is out. A reading is out when its layout breaks; when one
    // reading is left, it is taken once whole (characters past its layout are ignored); when
    // several whole readings fit, only the one that ends exactly where the characters end is
    // taken, and only once settled.
    Judgement judge(bool settled) const;

private:
    std::string stream_;  // every character after the request that is not dropped
    std::size_t held_ = 0;
};

}  // namespace tavimo
