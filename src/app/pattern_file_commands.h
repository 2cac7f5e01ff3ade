#pragma once
// "読み込む…" and "書き出す…" of the file menu, behind the interface of their dialogs.
//
// Import reads an RLE, plain text or Life 1.06 file (or a file that shows one of them) into the
// board as one undo step, which also switches to life mode when the file states the Life rule.
// A file that cannot be read changes nothing and says why in the message line, with the line
// and column where the reading stopped.
//
// Export writes the board by type (RLE, .cells, PNG, SVG, an animated GIF of a run, a C header),
// replacing an old file only once the new one is complete. A GIF is made on a thread of its
// own, with its progress shown and a way to stop it; one export runs at a time. The outcome is
// told in the message line.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "app/pattern_dialogs.h"
#include "model/document.h"
#include "model/random_source.h"

namespace tavimo {

class ExportJob;

class PatternFileCommands final : public QObject {
    Q_OBJECT

public:
    using MessageLine = std::function<void(const QString &text)>;
    using RunSpeed = std::function<int()>;  // the run's speed, steps a second

    // showingError is shared with the other pattern commands: whether the message line holds a
    // failure of one of them.
    PatternFileCommands(Document &document, PatternDialogs &dialogs, const LampPictures &lamps,
                        RandomSource &random, RunSpeed speed, MessageLine showMessage,
                        bool &showingError, QObject *parent = nullptr);
    ~PatternFileCommands() override;

    // Asks for a pattern file and, when the whole file is good, puts it on the board.
    void importPattern();
    // Reads the pattern file called name into the board, as import does once it is chosen.
    void importPatternNamed(const QString &name);
    // Asks for a file, its type and the type's options, then writes the board there.
    void exportBoard();
    // Whether an export is under way.
    bool isExporting() const { return job_ != nullptr; }

signals:
    // An export began or ended.
    void exportingChanged(bool exporting);

private:
    std::optional<ExportChoice> askExportFile();
    void write(const QString &name, const QByteArray &bytes);
    void finishGif(const QString &name, const QByteArray &bytes, const QString &error,
                   bool cancelled);
    void fail(const QString &text);
    void succeed(const QString &text = {});

    Document &document_;
    PatternDialogs &dialogs_;
    const LampPictures &lamps_;
    RandomSource &random_;
    RunSpeed speed_;
    MessageLine showMessage_;
    ExportChoice lastChoice_;  // where the next export dialog starts
    ExportOptions lastOptions_;
    std::unique_ptr<ExportJob> job_;
    bool &showingError_;  // the message line holds a failure of a pattern command
};

}  // namespace tavimo
