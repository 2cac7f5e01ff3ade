/*
 * Joins a folder and a file name with exactly one separator, and lists the two folders searched
 * for the cell pictures.
 */
#include "controls/program_path.h"

namespace tavimo {

std::string programFilePath(std::string_view folder, std::string_view fileName, char separator) {
    std::string path(folder);
    // An empty folder gets the separator too, so "" and "a.bmp" give "/a.bmp".
    if (path.empty() || path.back() != separator)
        path += separator;
    path += fileName;
    return path;
}

std::vector<std::string> pictureFolders(std::string_view programFolder) {
    return {std::string(programFolder), programFilePath(programFolder, "../share/tavimo-editor")};
}

}  // namespace tavimo
