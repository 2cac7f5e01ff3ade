/*
 * Puts the two mode options on the parent and ties them to the document. The button ids are the
 * Mode values, so an id converts straight back to a Mode. A click that checks an option becomes a
 * named edit of the project's mode. The document's modeChanged announcement checks the matching
 * option.
 */
#include "conditions/mode_choice.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

#include "controls/controls.h"

namespace tavimo {

ModeChoice::ModeChoice(Document &document, QWidget *parent)
    : QObject(parent), document_(document), options_(new QButtonGroup(this)) {
    options_->addButton(
        makeOption(parent, memberName("Option1", 0), QString(), fromTwips(360, 120, 1215, 375)),
        static_cast<int>(Mode::Normal));
    options_->addButton(
        makeOption(parent, memberName("Option1", 1), QString(), fromTwips(1800, 120, 1815, 375)),
        static_cast<int>(Mode::Life));
    // Switching options also unchecks the other one, which fires idToggled with checked false.
    // Acting on that signal too would make a second edit back to the old mode.
    connect(options_, &QButtonGroup::idToggled, this, [this](int i, bool checked) {
        if (checked)
            chooseMode(static_cast<Mode>(i));
    });
    connect(&document_, &Document::modeChanged, this, &ModeChoice::showMode);
    // The options show the document's mode from the start, before any announcement arrives.
    showMode(document_.project().mode);
    retranslate();
    for (QAbstractButton *option : options_->buttons())
        fitCaption(option);
}

// The designed area fits the captions again once every control has been worded anew.
void ModeChoice::retranslate() {
    options_->button(static_cast<int>(Mode::Normal))->setText(tr("通常モード"));
    options_->button(static_cast<int>(Mode::Life))->setText(tr("ライフゲームモード"));
}

void ModeChoice::showMode(Mode mode) {
    checkQuietly(options_, static_cast<int>(mode));
}

void ModeChoice::chooseMode(Mode mode) {
    const QString name =
        mode == Mode::Life ? tr("ライフゲームモードに切り替え") : tr("通常モードに切り替え");
    // The name is the edit's label. The lambda only sets the mode in the state it is handed.
    document_.edit(name, [mode](EditableState &state) { state.project.mode = mode; });
}

}  // namespace tavimo
