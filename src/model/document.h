#pragma once
// The open project as a document. It owns the project, the trial run and the session, and the
// history of edits. Every change of the project goes through it as one undo step, and it
// announces what changed, so that the panels redraw from its signals alone:
//
//   edit, editBoard, editShownPage     one user action, one undo step
//   startLiveEdit, continueLiveEdit,   changes shown as they come that become one undo step
//   finishLiveEdit                     when they end (the continuous run)
//   undo, redo                         the history, and what its menu items say
//   showPage, choosePort               moves that are no edits
//   startOver, markSaved               New and Open, and Save: the file and the saved state

#include <QObject>
#include <QUndoStack>
#include <functional>

#include "model/editable_state.h"
#include "model/project.h"
#include "model/session.h"
#include "model/state_change.h"
#include "model/trial_run.h"

namespace tavimo {

// The cells of boardChanged when every cell may have changed.
inline constexpr quint64 kEveryCell = ~quint64{0};

class Document final : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    const Project &project() const { return project_; }
    const TrialRun &trialRun() const { return trialRun_; }
    const Session &session() const { return session_; }
    // The project, the trial run and the page shown, as an edit sees them.
    EditableState editableState() const;
    // True while the project differs from its last New, Open or Save.
    bool isModified() const { return modified_; }

    // Runs change on a copy of the state. When anything differs afterwards, the difference
    // becomes one undo step called name, and it is announced; otherwise nothing happens.
    void edit(const QString &name, const std::function<void(EditableState &)> &change);
    // An edit of the board. Every board edit ends the run of trial steps, so that the next
    // step takes the edited board as its restore point.
    void editBoard(const QString &name, const std::function<void(Board &)> &change);
    // An edit of the pattern and action of the page shown.
    void editShownPage(const QString &name, const std::function<void(Pattern &, Action &)> &change);

    // Opens a live edit called name: its changes show as they come, and together they become
    // one undo step when it finishes. Every other change of the document finishes it first.
    void startLiveEdit(const QString &name);
    // Applies change to the state and announces it, as part of the open live edit.
    void continueLiveEdit(const std::function<void(EditableState &)> &change);
    // Ends the open live edit: what it changed becomes one undo step. Nothing when none is open.
    void finishLiveEdit();
    bool isLiveEditOpen() const { return liveEditOpen_; }

    // Takes the last step back, or does the last step taken back again. Both finish a live edit
    // first, so undo right after a continuous run takes the whole run back.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // The name of the step that undo or redo would take; empty when there is none.
    QString undoName() const;
    QString redoName() const;
    // The undo steps, for reading.
    const QUndoStack &history() const { return history_; }

    // Shows condition page `page` (1..9). Moving between pages is no edit.
    void showPage(int page);
    // Uses COM `portNumber` (1..9) for the device link. No edit either.
    void choosePort(int portNumber);

    // Makes project the whole content, as New and Open do: page 1 shown, the run of trial steps
    // ended (its restore point kept), a fresh history, and project as the saved state of
    // fileName (empty: no file).
    void startOver(const Project &project, const QString &fileName);
    // The project as it is now has been saved to fileName.
    void markSaved(const QString &fileName);

signals:
    // Board cells changed: bit n of cells stands for cell n.
    void boardChanged(quint64 cells);
    // The page shown, the page count, or a page's pattern or action changed.
    void pagesChanged();
    void modeChanged(tavimo::Mode mode);
    // The restore point, whether it is held, or the step count changed.
    void trialRunChanged();
    // The project or the trial run changed (not just the page shown), after the signals above.
    void changed();
    // What undo and redo can do, or their names, may have changed.
    void historyChanged();
    // The open live edit has finished, whoever finished it.
    void liveEditFinished();
    void portChanged(int portNumber);
    void fileNameChanged(const QString &fileName);
    void modifiedChanged(bool modified);

private:
    friend class ChangeCommand;

    // Writes one side of change into the state and announces it.
    void apply(const StateChange &change, StateChange::Side side);
    void updateModified();

    Project project_;
    TrialRun trialRun_;
    Session session_;
    Project savedProject_;  // the project as of the last New, Open or Save
    bool modified_ = false;
    bool liveEditOpen_ = false;
    QString liveEditName_;
    EditableState liveEditStart_;  // the state when the open live edit started
    QUndoStack history_;           // last, so that its steps, which refer to the document, go first
};

}  // namespace tavimo
