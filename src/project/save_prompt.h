#pragma once
// The question asked before unsaved changes would be lost: save them, let them go, or stop.

#include <QString>

namespace tavimo {

enum class SaveAnswer { Save, Discard, Cancel };

class SavePrompt {
public:
    virtual ~SavePrompt() = default;

    // Asks whether to save the changes of the project called projectName.
    virtual SaveAnswer askToSave(const QString &projectName) = 0;
};

}  // namespace tavimo
