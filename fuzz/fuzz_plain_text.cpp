// Fuzz target of the plain text (.cells) reader: every input is refused with a
// place inside it or read as a board that fits 8 x 8 and writes back (fuzz/pattern_check.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pattern_check.h"
#include "patterns/plain_text.h"

using namespace tavimo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    tavimo::fuzz::checkPatternResult(readPlainText(text), text,
                                     [](std::string_view t) { return readPlainText(t); });
    return 0;
}
