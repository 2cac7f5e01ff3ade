#include "model/document.h"

#include <QUndoCommand>
#include <utility>

namespace tavimo {

// One undo step: the difference that an edit made, written back one way or the other. A step
// made from a live edit is on screen already when it is pushed, so its first redo does nothing.
class ChangeCommand final : public QUndoCommand {
public:
    ChangeCommand(Document &document, const QString &name, StateChange change, bool applied)
        : QUndoCommand(name), document_(document), change_(std::move(change)), applied_(applied) {}

    void redo() override {
        if (!std::exchange(applied_, false))
            document_.apply(change_, StateChange::Side::After);
    }
    void undo() override { document_.apply(change_, StateChange::Side::Before); }

private:
    Document &document_;
    StateChange change_;
    bool applied_;
};

Document::Document(QObject *parent) : QObject(parent) {
    connect(&history_, &QUndoStack::indexChanged, this, &Document::historyChanged);
}

Document::~Document() = default;

EditableState Document::editableState() const {
    return EditableState{project_, trialRun_, session_.pageShown};
}

void Document::edit(const QString &name, const std::function<void(EditableState &)> &change) {
    finishLiveEdit();
    const EditableState before = editableState();
    EditableState after = before;
    change(after);
    StateChange difference = StateChange::between(before, after);
    if (difference.isEmpty())
        return;
    history_.push(new ChangeCommand(*this, name, std::move(difference), false));  // runs redo()
}

void Document::editBoard(const QString &name, const std::function<void(Board &)> &change) {
    edit(name, [&change](EditableState &state) {
        change(state.project.board);
        state.trialRun.restorePointHeld = false;
        state.trialRun.stepCount = 0;
    });
}

void Document::editShownPage(const QString &name,
                             const std::function<void(Pattern &, Action &)> &change) {
    edit(name,
         [&change](EditableState &state) { change(state.shownPattern(), state.shownAction()); });
}

void Document::startLiveEdit(const QString &name) {
    finishLiveEdit();
    liveEditOpen_ = true;
    liveEditName_ = name;
    liveEditStart_ = editableState();
    emit historyChanged();
}

void Document::continueLiveEdit(const std::function<void(EditableState &)> &change) {
    if (!liveEditOpen_)
        return;
    EditableState after = editableState();
    change(after);
    const StateChange difference = StateChange::between(editableState(), after);
    if (!difference.isEmpty())
        apply(difference, StateChange::Side::After);
}

void Document::finishLiveEdit() {
    if (!liveEditOpen_)
        return;
    liveEditOpen_ = false;
    // Moving between pages meanwhile was no edit: the step leaves the page shown alone.
    liveEditStart_.pageShown = session_.pageShown;
    StateChange difference = StateChange::between(liveEditStart_, editableState());
    if (!difference.isEmpty())
        history_.push(new ChangeCommand(*this, liveEditName_, std::move(difference), true));
    emit historyChanged();
    emit liveEditFinished();
}

void Document::undo() {
    finishLiveEdit();
    history_.undo();
}

void Document::redo() {
    finishLiveEdit();
    history_.redo();
}

bool Document::canUndo() const {
    return liveEditOpen_ || history_.canUndo();
}

bool Document::canRedo() const {
    return !liveEditOpen_ && history_.canRedo();
}

QString Document::undoName() const {
    return liveEditOpen_ ? liveEditName_ : history_.undoText();
}

QString Document::redoName() const {
    return liveEditOpen_ ? QString() : history_.redoText();
}

void Document::showPage(int page) {
    if (page < 1 || page > kEditorPages || page == session_.pageShown)
        return;
    session_.pageShown = static_cast<Value>(page);
    emit pagesChanged();
}

void Document::choosePort(int portNumber) {
    if (portNumber < 1 || portNumber > kPortCount)
        return;
    session_.portNumber = portNumber;
    emit portChanged(portNumber);
}

void Document::startOver(const Project &project, const QString &fileName) {
    finishLiveEdit();
    history_.clear();
    project_ = project;
    trialRun_.restorePointHeld = false;
    trialRun_.stepCount = 0;
    session_.pageShown = 1;
    savedProject_ = project;
    emit boardChanged(kEveryCell);
    emit modeChanged(project_.mode);
    emit pagesChanged();
    emit trialRunChanged();
    emit changed();
    emit historyChanged();
    markSaved(fileName);
}

void Document::markSaved(const QString &fileName) {
    savedProject_ = project_;
    if (fileName != session_.fileName) {
        session_.fileName = fileName;
        emit fileNameChanged(fileName);
    }
    updateModified();
}

void Document::apply(const StateChange &change, StateChange::Side side) {
    EditableState state = editableState();
    change.apply(side, state);
    project_ = state.project;
    trialRun_ = state.trialRun;
    session_.pageShown = state.pageShown;

    if (const quint64 cells = change.boardCells())
        emit boardChanged(cells);
    if (change.changesMode())
        emit modeChanged(project_.mode);
    if (change.changesPages())
        emit pagesChanged();
    if (change.changesTrialRun())
        emit trialRunChanged();
    if (change.changesProject() || change.changesTrialRun())
        emit changed();
    if (change.changesProject())
        updateModified();
}

void Document::updateModified() {
    const bool modified = project_ != savedProject_;
    if (modified != modified_) {
        modified_ = modified;
        emit modifiedChanged(modified);
    }
}

}  // namespace tavimo
