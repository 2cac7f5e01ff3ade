#include "app/pattern_file_commands.h"

#include <QFileInfo>
#include <cmath>
#include <utility>

#include "app/export_job.h"
#include "link/wire_format.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_texts.h"
#include "project/file_access.h"
#include "project/file_commands.h"
#include "trial/cycle_search.h"
#include "trial/step_engine.h"

namespace tavimo {

namespace {

// The name an export goes to and its type: a known suffix typed in the name wins over the type
// chosen in the dialog; a name without a dot gets the type's suffix.
ExportChoice completed(const ExportChoice &choice) {
    const std::optional<ExportFormat> typed = exportFormatOfFileName(choice.name.toStdString());
    if (typed)
        return {choice.name, *typed};
    if (QFileInfo(choice.name).fileName().contains(QLatin1Char('.')))
        return choice;
    return {choice.name + QLatin1Char('.') + QString::fromLatin1(exportSuffix(choice.format)),
            choice.format};
}

bool hasOptions(ExportFormat format) {
    return format == ExportFormat::Png || format == ExportFormat::Gif ||
           format == ExportFormat::CHeader;
}

// How many steps make one whole loop of the project's run, as the cycle finder knows it; -1
// when there is no loop within the steps a GIF may have.
int wholeLoopOf(const Project &project) {
    return wholeLoopSteps(CycleSearch::searchAtOnce(project, kMostRecordedSteps + 1));
}

// A seed for the run's random actions, drawn from the window's random source when the project
// has any in use.
std::uint64_t seedFor(const Project &project, RandomSource &random) {
    if (!StepEngine(project.mode, project.conditions).drawsAtRandom())
        return 0;
    random.reseed();
    return static_cast<std::uint64_t>(std::ldexp(random.next(), 53));
}

}  // namespace

PatternFileCommands::PatternFileCommands(Document &document, PatternDialogs &dialogs,
                                         const LampPictures &lamps, RandomSource &random,
                                         RunSpeed speed, MessageLine showMessage,
                                         bool &showingError, QObject *parent)
    : QObject(parent),
      document_(document),
      dialogs_(dialogs),
      lamps_(lamps),
      random_(random),
      speed_(std::move(speed)),
      showMessage_(std::move(showMessage)),
      showingError_(showingError) {}

PatternFileCommands::~PatternFileCommands() = default;

void PatternFileCommands::importPattern() {
    const QString name = dialogs_.askImport();
    if (!name.isEmpty())
        importPatternNamed(name);
}

// Reads the file whole; only a good pattern changes the board.
void PatternFileCommands::importPatternNamed(const QString &name) {
    const FileRead file = readBounded(name, kMaxPatternFileBytes);
    if (!file.ok())
        return fail(importFailureText(
            name, file.tooLarge ? patternFileTooLargeText(kMaxPatternFileBytes) : file.problem));
    const PatternReadResult result = readPatternFile(
        QFileInfo(name).fileName().toStdString(),
        std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    if (!result.ok())
        return fail(importFailureText(name, patternReadErrorText(result.error)));
    const PatternContent pattern = *result.pattern;
    document_.edit(tr("読み込む"), [&pattern](EditableState &state) {
        state.project.board = pattern.board;
        if (pattern.statesLifeRule)
            state.project.mode = Mode::Life;
        // A board edit, so it ends the run of trial steps as every board edit does.
        state.trialRun.restorePointHeld = false;
        state.trialRun.stepCount = 0;
    });
    succeed();
}

// Asks until the name is settled: a name that only the added suffix makes is asked about here,
// and a "no" shows the dialog again. Nothing on cancel.
std::optional<ExportChoice> PatternFileCommands::askExportFile() {
    ExportChoice start = lastChoice_;
    const QString project = document_.session().fileName;
    const QString base = QFileInfo(projectDisplayName(project)).completeBaseName();
    const QString folder = !lastChoice_.name.isEmpty() ? QFileInfo(lastChoice_.name).absolutePath()
                           : !project.isEmpty()        ? QFileInfo(project).absolutePath()
                                                       : QString();
    start.name = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + base +
                 QLatin1Char('.') + QString::fromLatin1(exportSuffix(start.format));
    for (;;) {
        const ExportChoice choice = dialogs_.askExport(start);
        if (choice.name.isEmpty())
            return std::nullopt;
        const ExportChoice settled = completed(choice);
        if (settled.name == choice.name || !QFileInfo(settled.name).isFile() ||
            dialogs_.mayReplace(settled.name))
            return settled;
        start = choice;
    }
}

void PatternFileCommands::exportBoard() {
    if (job_)
        return;
    const std::optional<ExportChoice> choice = askExportFile();
    if (!choice)
        return;
    // The project as it is now: a run that goes on behind the options dialog must not change
    // the board that the loop was worked out for.
    const Project project = document_.project();
    ExportOffer offer{choice->format, -1, speed_()};
    if (choice->format == ExportFormat::Gif)
        offer.wholeLoopSteps = wholeLoopOf(project);
    ExportOptions options = lastOptions_;
    if (hasOptions(choice->format)) {
        const std::optional<ExportOptions> chosen = dialogs_.askOptions(offer, lastOptions_);
        if (!chosen)
            return;
        options = *chosen;
    }
    lastChoice_ = *choice;
    lastOptions_ = options;

    BoardExport board;
    board.format = choice->format;
    board.project = project;
    board.sourceName = QFileInfo(document_.session().fileName).fileName().toStdString();
    board.patternName = QFileInfo(choice->name).completeBaseName().toStdString();
    board.scale = options.scale;
    board.lamps = lamps_;
    board.delay = frameDelayForSpeed(offer.speed);
    board.bitOrder = options.bitOrder;
    board.record = conditionRecord;
    if (choice->format != ExportFormat::Gif)
        return write(choice->name, exportBytes(board));

    const int steps =
        options.wholeLoop && offer.wholeLoopSteps >= 0 ? offer.wholeLoopSteps : options.steps;
    // Also a child, so that it goes with the commands even when its deleteLater never runs.
    job_ = std::make_unique<ExportJob>(std::move(board), steps, seedFor(project, random_), this);
    connect(job_.get(), &ExportJob::progressed, this,
            [this](int done, int frames) { dialogs_.showProgress(done, frames); });
    connect(
        job_.get(), &ExportJob::finished, this,
        [this, name = choice->name](const QByteArray &bytes, const QString &error, bool cancelled) {
            finishGif(name, bytes, error, cancelled);
        });
    dialogs_.startProgress(steps + 1, [this] {
        if (job_)
            job_->cancel();
    });
    emit exportingChanged(true);
    job_->start();
}

void PatternFileCommands::finishGif(const QString &name, const QByteArray &bytes,
                                    const QString &error, bool cancelled) {
    dialogs_.endProgress();
    job_.release()->deleteLater();  // it is telling this, so it goes once that is done
    if (cancelled)
        succeed(tr("書き出しを中止しました"));
    else if (!error.isEmpty())
        fail(exportFailureText(name, gifFailureText(error)));
    else
        write(name, bytes);
    emit exportingChanged(false);
}

void PatternFileCommands::write(const QString &name, const QByteArray &bytes) {
    if (const QString problem = writeWholeFile(name, bytes); !problem.isEmpty())
        return fail(exportFailureText(name, problem));
    succeed(exportedText(name));
}

void PatternFileCommands::fail(const QString &text) {
    showMessage_(text);
    showingError_ = true;
}

// Shows text; without one, only takes back a failure of these commands that is still shown.
void PatternFileCommands::succeed(const QString &text) {
    if (std::exchange(showingError_, false) || !text.isEmpty())
        showMessage_(text);
}

}  // namespace tavimo
