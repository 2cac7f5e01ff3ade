#pragma once
// The questions of importing and exporting patterns, as the pattern commands see them: the file
// to import, the file and type to export to, the options of a type, whether a file may be
// replaced, and the progress of a long export. The desktop's dialogs are in
// app/qt_pattern_dialogs.h; tests answer them from a script.

#include <QString>
#include <functional>
#include <optional>

#include "patterns/board_export.h"
#include "trial/run_recording.h"

namespace tavimo {

// A file to export to and the type chosen with it.
struct ExportChoice {
    QString name;  // a full file name; empty on cancel
    ExportFormat format = ExportFormat::Rle;

    friend bool operator==(const ExportChoice &, const ExportChoice &) = default;
};

// What a type can be asked about; each type reads only what its comment names.
struct ExportOptions {
    int scale = 1;                      // Png, Gif: 1..kLargestPictureScale
    int steps = kDefaultRecordedSteps;  // Gif: 1..kMostRecordedSteps
    bool wholeLoop = false;             // Gif: as many steps as one whole loop needs instead
    RowBitOrder bitOrder = RowBitOrder::LeftmostInBit7;  // CHeader

    friend bool operator==(const ExportOptions &, const ExportOptions &) = default;
};

// What the options of an export offer besides the options themselves.
struct ExportOffer {
    ExportFormat format = ExportFormat::Png;
    int wholeLoopSteps = -1;  // Gif: the steps of one whole loop; -1 when no loop is known
    int speed = 5;            // Gif: the run's speed in steps a second, for the frames' time
};

class PatternDialogs {
public:
    virtual ~PatternDialogs() = default;

    // The pattern file to import, or empty on cancel.
    virtual QString askImport() = 0;
    // The file to export to and its type, showing start's name and type first; an empty name
    // on cancel.
    virtual ExportChoice askExport(const ExportChoice &start) = 0;
    // The options of an export of offer's type (Png, Gif or CHeader), showing start first;
    // nothing on cancel.
    virtual std::optional<ExportOptions> askOptions(const ExportOffer &offer,
                                                    const ExportOptions &start) = 0;
    // Asks whether the existing file name, which the dialog did not name, may be replaced.
    virtual bool mayReplace(const QString &name) = 0;
    // Makes the next showing start in folder.
    virtual void startIn(const QString &folder) = 0;

    // A long export has begun: about frames of it are to be written; cancel stops it.
    virtual void startProgress(int frames, std::function<void()> cancel) = 0;
    // done of frames frames of the export are written.
    virtual void showProgress(int done, int frames) = 0;
    // The export has ended, however it ended.
    virtual void endProgress() = 0;
};

}  // namespace tavimo
