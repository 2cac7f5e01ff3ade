#pragma once
// The open project as a document. It owns the project, the trial run and the session, and the
// history of edits. Every change of the project goes through it as one undo step, and it
// announces what changed, so that the panels redraw from its signals alone:
//
//   edit, editBoard, editShownPage   one user action, one undo step
//   showPage, choosePort             moves that are no edits
//   startOver, markSaved             New and Open, and Save: the file and the saved state
//   history                          undo and redo

#include <QObject>
#include <QUndoStack>
#include <functional>

#include "model/editable_state.h"
#include "model/project.h"
#include "model/session.h"
#include "model/state_change.h"
#include "model/trial_run.h"

namespace tavimo {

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
    // The undo steps; undo() and redo() on it take the same road as the edits.
    QUndoStack &history() { return history_; }

    // Runs change on a copy of the state. When anything differs afterwards, the difference
    // becomes one undo step called name, and it is announced; otherwise nothing happens.
    void edit(const QString &name, const std::function<void(EditableState &)> &change);
    // An edit of the board. Every board edit ends the run of trial steps, so that the next
    // step takes the edited board as its restore point.
    void editBoard(const QString &name, const std::function<void(Board &)> &change);
    // An edit of the pattern and action of the page shown.
    void editShownPage(const QString &name, const std::function<void(Pattern &, Action &)> &change);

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
    QUndoStack history_;  // last, so that its steps, which refer to the document, go first
};

}  // namespace tavimo
