#pragma once
// The board on the clipboard and dropped onto the board.
//
// Copy puts the board there three ways: as RLE text (text/plain, the format pattern programs
// trade in, with the rule in life mode), as plain text (.cells, as "text/x-cells") and as a
// picture of the lamps. Paste and a drop read RLE, .cells, Life 1.06 or rows of cells, from the
// text or from a pattern file, into the board as one undo step; the mode stays as it is. A
// pattern that cannot be read, or one larger than the board, changes nothing and says why in
// the message line.

#include <QObject>
#include <QString>
#include <functional>

#include "model/document.h"
#include "patterns/board_picture.h"

class QMimeData;
class QWidget;

namespace tavimo {

// The type of the plain text (.cells) that copy puts beside the RLE text.
inline constexpr char kCellsMimeType[] = "text/x-cells";

class PatternClipboard final : public QObject {
    Q_OBJECT

public:
    using MessageLine = std::function<void(const QString &text)>;

    // Takes drops on board, the board's frame. showingError is shared with the other pattern
    // commands: whether the message line holds a failure of one of them.
    PatternClipboard(Document &document, const LampPictures &lamps, QWidget &board,
                     MessageLine showMessage, bool &showingError, QObject *parent = nullptr);

    // The board as the clipboard gets it: RLE, .cells and a picture.
    QMimeData *boardData() const;
    // Puts the board on the clipboard, or, when a text box with selected text has the focus,
    // that text, as such a box does itself.
    void copy();
    // Puts the pattern on the clipboard on the board.
    void paste();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the pattern that data holds on the board as an undo step called name; failure
    // words what could not be read.
    bool take(const QMimeData &data, const QString &name,
              const std::function<QString(const QString &problem)> &failure);
    void fail(const QString &text);

    Document &document_;
    const LampPictures &lamps_;
    MessageLine showMessage_;
    bool &showingError_;  // the message line holds a failure of a pattern command
};

}  // namespace tavimo
