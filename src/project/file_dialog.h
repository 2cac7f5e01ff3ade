#pragma once
// The one file dialog of the window, as the file commands see it: ask for a file to open
// or a name to save under. An empty answer means the user cancelled.

#include <QString>

namespace tavimo {

// The dialog's only filter: described as all files and matching every name, also one with
// no dot in it ("*.*" would hide those, so the pattern after the description is "*").
QString projectFileFilter();

class FileDialog {
public:
    virtual ~FileDialog() = default;

    // The file the user chose to open with filter, or empty on cancel.
    virtual QString askOpen(const QString &filter) = 0;
    // The name the user chose to save under with filter, or empty on cancel.
    virtual QString askSave(const QString &filter) = 0;
    // Makes the next showing start in folder.
    virtual void startIn(const QString &folder) = 0;
};

}  // namespace tavimo
