#pragma once
// The dialogs of pattern travel for tests: each question is answered from a queue, and what was
// asked is recorded.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/pattern_dialogs.h"

namespace tavimo::test {

// An empty queue is a cancel; an export keeps the type it was shown with unless one is queued.
class ScriptedPatternDialogs final : public PatternDialogs {
public:
    QString askImport() override {
        asked << QStringLiteral("import");
        return imports.isEmpty() ? QString() : imports.takeFirst();
    }
    ExportChoice askExport(const ExportChoice &start) override {
        asked << QStringLiteral("export");
        exportStarts << start;
        if (exports.isEmpty())
            return {};
        ExportChoice choice = exports.takeFirst();
        return choice;
    }
    std::optional<ExportOptions> askOptions(const ExportOffer &offer,
                                            const ExportOptions &start) override {
        asked << QStringLiteral("options");
        offers << offer;
        optionStarts << start;
        if (whileAskingOptions)
            whileAskingOptions();
        if (options.isEmpty())
            return std::nullopt;
        return options.takeFirst();
    }
    bool mayReplace(const QString &name) override {
        replaceAsked << name;
        return !replaceAnswers.isEmpty() && replaceAnswers.takeFirst();
    }
    void startIn(const QString &folder) override { startFolder = folder; }
    void startProgress(int frames, std::function<void()> cancelExport) override {
        progressFrames = frames;
        cancel = std::move(cancelExport);
        progressShown = true;
    }
    void showProgress(int done, int) override { progressDone << done; }
    void endProgress() override { progressShown = false; }

    QStringList imports;                // names to import, taken from the front
    QList<ExportChoice> exports;        // files and types to export to, from the front
    QList<ExportOptions> options;       // answers to the options, from the front
    QList<bool> replaceAnswers;         // to "may it be replaced?"; an empty queue answers no
    QStringList asked;                  // "import", "export" or "options" for each showing
    QList<ExportChoice> exportStarts;   // what each export showing started with
    QList<ExportOffer> offers;          // what each options showing offered
    QList<ExportOptions> optionStarts;  // the options each showing started with
    QStringList replaceAsked;           // the names asked about before replacing
    QString startFolder;                // where the next showing would start
    int progressFrames = 0;             // the frames of the last export with progress
    QList<int> progressDone;            // the progress shown
    bool progressShown = false;         // a progress is shown now
    std::function<void()> cancel;       // stops the export whose progress is shown
    std::function<void()> whileAskingOptions;  // what happens while the options are shown
};

}  // namespace tavimo::test
