#pragma once
// A save question for tests: answers with the next queued answer and records the names asked.

#include <QList>
#include <QStringList>
#include <functional>

#include "project/save_prompt.h"

namespace tavimo::test {

class ScriptedPrompt final : public SavePrompt {
public:
    SaveAnswer askToSave(const QString &projectName) override {
        asked << projectName;
        if (whileAsking)
            whileAsking();
        return answers.isEmpty() ? SaveAnswer::Cancel : answers.takeFirst();
    }

    QList<SaveAnswer> answers;          // taken from the front; an empty queue answers Cancel
    QStringList asked;                  // the project name of each question
    std::function<void()> whileAsking;  // what happens while the question is shown
};

}  // namespace tavimo::test
