#pragma once
// The fields of a project file as one sequence: a comma or a line end (CR, LF or CR LF)
// ends a field, blanks and tabs around a field are dropped, and lines holding nothing
// but blanks are passed over. Each field carries its line and its place on that line.

#include <cstddef>
#include <string_view>

#include "model/board.h"

namespace tavimo {

// One field of the sequence and where it stands (line and position counted from 1).
struct Field {
    std::string_view text;  // the field without the blanks around it; may be empty
    int line = 1;
    int position = 1;      // the field's place among the fields of its line
    bool present = false;  // false: the text ended before this field
};

// How the text of a field reads as a 16-bit integer.
enum class FieldValue { Number, NotANumber, TooLarge };

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // The next field; at the end of the text a field that is not present, placed where
    // the next field would have stood.
    Field next();

private:
    std::string_view text_;
    std::size_t at_ = 0;  // first byte not yet read
    int line_ = 1;        // line of the next field
    int position_ = 1;    // position of the next field on that line
};

// Reads text as a decimal 16-bit integer: an optional minus sign and digits, nothing else.
FieldValue parseValue(std::string_view text, Value &value);

}  // namespace tavimo
