#pragma once
// A file dialog for tests: answers each question with the next queued name (and kind of file)
// and records what it was asked.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include "project/file_dialog.h"

namespace tavimo {

// A choice as a failed comparison shows it: "NAME (project)" or "NAME (all files)".
inline char *toString(const SaveChoice &choice) {
    const char *kind = choice.filter == FileFilter::Project ? "project" : "all files";
    return QTest::toString(QStringLiteral("%1 (%2)").arg(choice.name, QLatin1String(kind)));
}

}  // namespace tavimo

namespace tavimo::test {

// Answers each question with the next queued name; "" or an empty queue is a cancel. A save
// keeps the kind it was shown with unless a kind is queued, as a user who leaves it does.
class ScriptedDialog final : public FileDialog {
public:
    QString askOpen() override {
        asked << QStringLiteral("open");
        return nextName();
    }
    SaveChoice askSave(const SaveChoice &start) override {
        asked << QStringLiteral("save");
        starts << start;
        const QString name = nextName();
        return {name, filters.isEmpty() ? start.filter : filters.takeFirst()};
    }
    bool mayReplace(const QString &name) override {
        replaceAsked << name;
        return !replaceAnswers.isEmpty() && replaceAnswers.takeFirst();
    }
    void startIn(const QString &folder) override { startFolder = folder; }

    QStringList answers;         // full names, taken from the front
    QList<FileFilter> filters;   // the kind chosen with each save, taken from the front
    QList<bool> replaceAnswers;  // to "may it be replaced?"; an empty queue answers no
    QStringList asked;           // "open" or "save" for each showing
    QList<SaveChoice> starts;    // what each save showing started with
    QStringList replaceAsked;    // the names asked about before replacing
    QString startFolder;         // where the next showing would start

private:
    QString nextName() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
};

}  // namespace tavimo::test
