#pragma once
// The window's part of pattern travel, in the menus that the window has placed:
//
//   ファイル   読み込む… and 書き出す… (PatternFileCommands), after the project commands
//   編集       コピー (Ctrl+C) and 貼り付け (Ctrl+V) of the board (PatternClipboard)
//   盤面       the board shifted (Ctrl+Shift+arrow keys), turned and mirrored
//   条件       the same for the pattern of the page shown, resting in life mode as the frame does
//
// and drops of a pattern (a file or a text) onto the board's frame. Each move, paste, drop and
// import is one undo step named after it.

#include <QObject>
#include <array>
#include <functional>

#include "app/pattern_clipboard.h"
#include "app/pattern_dialogs.h"
#include "app/pattern_file_commands.h"
#include "controls/cell_pictures.h"
#include "model/document.h"
#include "model/random_source.h"
#include "model/transforms.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tavimo {

// The window's lamp pictures, as PNG and GIF files and the clipboard show them.
LampPictures lampPicturesOf(const CellPictures &pictures);

class PatternControls final : public QObject {
    Q_OBJECT

public:
    using MessageLine = std::function<void(const QString &text)>;

    // Fills the menus "file", "edit", "boardMenu" and "conditionsMenu" of window and takes drops
    // on its frame "Frame1". speed gives the run's speed, for the frames of a GIF.
    PatternControls(Document &document, const CellPictures &pictures, RandomSource &random,
                    PatternDialogs &dialogs, QMainWindow &window,
                    PatternFileCommands::RunSpeed speed, MessageLine showMessage);

    PatternFileCommands &files() { return *files_; }
    PatternClipboard &clipboard() { return *clipboard_; }

    // Words every item in the language of the moment.
    void retranslate();

private:
    void buildFileItems(QMenu &file);
    void buildEditItems(QMenu &edit);
    void buildMoves(QMenu &board, QMenu &conditions);
    void moveBoard(Transform transform);
    void movePattern(Transform transform);
    void showMode(Mode mode);

    Document &document_;
    const LampPictures lamps_;
    bool showingError_ = false;  // the message line holds a failure of a pattern command
    PatternFileCommands *files_ = nullptr;
    PatternClipboard *clipboard_ = nullptr;
    QAction *importItem_ = nullptr;
    QAction *exportItem_ = nullptr;
    QAction *copyItem_ = nullptr;
    QAction *pasteItem_ = nullptr;
    std::array<QAction *, kTransforms.size()> boardItems_{};    // in the order of kTransforms
    std::array<QAction *, kTransforms.size()> patternItems_{};  // the same for the pattern
};

}  // namespace tavimo
