#pragma once
// Paths of the files that lie beside the program.

#include <string>
#include <string_view>

namespace tavimo {

// The folder, one separator (added only when the folder does not already end with
// one), and the file name: "/opt/tavimo" + "0.bmp" gives "/opt/tavimo/0.bmp", "/" gives "/0.bmp".
std::string programFilePath(std::string_view folder, std::string_view fileName,
                            char separator = '/');

}  // namespace tavimo
