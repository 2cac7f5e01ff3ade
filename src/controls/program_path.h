#pragma once
// Paths of the files that lie beside the program.

#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

// The folder, one separator (added only when the folder does not already end with
// one), and the file name: "/opt/tavimo" + "0.bmp" gives "/opt/tavimo/0.bmp", "/" gives "/0.bmp".
std::string programFilePath(std::string_view folder, std::string_view fileName,
                            char separator = '/');

// The folders that may hold the cell pictures, in the order they are searched: the program's
// folder (as in the build), then share/tavimo-editor beside the program's bin folder (as
// installed).
std::vector<std::string> pictureFolders(std::string_view programFolder);

}  // namespace tavimo
