#pragma once
// The one file dialog of the window, as the file commands see it: ask for a file to open, or a
// name to save under together with the kind of file chosen in the dialog, and ask before a file
// the dialog did not name is replaced. An empty name means the user cancelled.

#include <QString>

namespace tavimo {

// The kinds of file every showing offers, in this order.
enum class FileFilter { Project, AllFiles };

// A name to save under and the kind of file chosen with it.
struct SaveChoice {
    QString name;  // a full file name; empty on cancel
    FileFilter filter = FileFilter::Project;

    friend bool operator==(const SaveChoice &, const SaveChoice &) = default;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;

    // The file the user chose to open, or empty on cancel. Any file may be chosen.
    virtual QString askOpen() = 0;
    // The name the user chose to save under and the kind chosen with it, showing start's name
    // (or the last folder when it has none) and kind first; an empty name on cancel.
    virtual SaveChoice askSave(const SaveChoice &start) = 0;
    // Asks whether the existing file name may be replaced. True when it may.
    virtual bool mayReplace(const QString &name) = 0;
    // Makes the next showing start in folder.
    virtual void startIn(const QString &folder) = 0;
};

}  // namespace tavimo
