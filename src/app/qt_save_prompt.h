#pragma once
// The save question as a message box over the active window, with the buttons 保存, 保存しない
// and キャンセル. Escape and closing the box answer キャンセル.

#include <QCoreApplication>

#include "project/save_prompt.h"

namespace tavimo {

class QtSavePrompt final : public SavePrompt {
    Q_DECLARE_TR_FUNCTIONS(QtSavePrompt)

public:
    SaveAnswer askToSave(const QString &projectName) override;
};

}  // namespace tavimo
