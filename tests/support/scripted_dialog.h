#pragma once
// A file dialog for tests: answers each question with the next queued name and records
// what it was asked.

#include <QString>
#include <QStringList>

#include "project/file_dialog.h"

namespace tavimo::test {

// Answers each question with the next queued name; "" or an empty queue is a cancel.
class ScriptedDialog final : public FileDialog {
public:
    QString askOpen(const QString &filter) override { return answer("open", filter); }
    QString askSave(const QString &filter) override { return answer("save", filter); }
    void startIn(const QString &folder) override { startFolder = folder; }

    QStringList answers;  // full names, taken from the front
    QStringList asked;    // "open" or "save" for each showing
    QStringList filters;  // the filter of each showing
    QString startFolder;  // where the next showing would start

private:
    QString answer(const char *kind, const QString &filter) {
        asked << QString::fromLatin1(kind);
        filters << filter;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

}  // namespace tavimo::test
