#pragma once
// The question asked before unsaved changes would be lost: save them, let them go, or stop.

#include <QString>

namespace tavimo {

enum class SaveAnswer { Save, Discard, Cancel };

// The question for the project called projectName: 「name」への変更を保存しますか？
inline QString saveQuestion(const QString &projectName) {
    return QStringLiteral("「%1」への変更を保存しますか？").arg(projectName);
}

class SavePrompt {
public:
    virtual ~SavePrompt() = default;

    // Asks whether to save the changes of the project called projectName.
    virtual SaveAnswer askToSave(const QString &projectName) = 0;
};

}  // namespace tavimo
