// tavimo export FILE [--format F] [-o OUT] [options]: the board of a project file by type, as
// the window's "書き出す…" writes it.
// tavimo import PATTERN [-o FILE]: a pattern file as a new project, as "読み込む…" reads it.

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <optional>

#include "cli/commands.h"
#include "link/wire_format.h"
#include "patterns/board_export.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_texts.h"
#include "project/file_access.h"
#include "project/project_file.h"
#include "project/project_format.h"
#include "trial/continuous_run.h"
#include "trial/cycle_search.h"
#include "trial/run_recording.h"

namespace tavimo::cli {

namespace {

struct PatternCommands {
    Q_DECLARE_TR_FUNCTIONS(PatternCommands)
};

const QString kFormat = QStringLiteral("format");
const QString kOutput = QStringLiteral("o");
const QString kScale = QStringLiteral("scale");
const QString kSteps = QStringLiteral("steps");
const QString kWholeLoop = QStringLiteral("whole-loop");
const QString kSpeed = QStringLiteral("speed");
const QString kSeed = QStringLiteral("seed");
const QString kBitOrder = QStringLiteral("bit-order");
const QString kLamps = QStringLiteral("lamps");

// The names of the formats on the command line, in the order of kExportFormats.
const char *const kFormatNames[] = {"rle", "cells", "png", "svg", "gif", "c"};

QString formatNames() {
    QStringList names;
    for (const char *name : kFormatNames)
        names << QLatin1String(name);
    return names.join(PatternCommands::tr("、", "between the names of formats"));
}

std::optional<ExportFormat> formatNamed(const QString &name) {
    for (std::size_t i = 0; i < kExportFormats.size(); ++i)
        if (name == QLatin1String(kFormatNames[i]))
            return kExportFormats[i];
    return std::nullopt;
}

// The format asked for, or the one the output file's suffix names; nothing when neither names
// one (the error said).
std::optional<ExportFormat> chosenFormat(const QCommandLineParser &parser, Console &console) {
    if (parser.isSet(kFormat)) {
        if (const std::optional<ExportFormat> format = formatNamed(parser.value(kFormat)))
            return format;
        console.error(PatternCommands::tr("--format は %1 のどれかです: %2")
                          .arg(formatNames(), parser.value(kFormat)));
        return std::nullopt;
    }
    if (parser.isSet(kOutput))
        if (const auto format = exportFormatOfFileName(parser.value(kOutput).toStdString()))
            return format;
    console.error(
        PatternCommands::tr("--format で形式を指定してください（%1）").arg(formatNames()));
    return std::nullopt;
}

// The whole number of option name, from lowest to highest, or fallback when it is not given;
// nothing when it is no such number (the error said).
std::optional<int> numberOption(const QCommandLineParser &parser, Console &console,
                                const QString &name, int lowest, int highest, int fallback) {
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (ok && value >= lowest && value <= highest)
        return value;
    console.error(PatternCommands::tr("--%1 には %2 から %3 までの整数を指定してください: %4")
                      .arg(name)
                      .arg(lowest)
                      .arg(highest)
                      .arg(parser.value(name)));
    return std::nullopt;
}

// Whether only options that format uses are given (otherwise the error said).
bool usesItsOptionsOnly(const QCommandLineParser &parser, Console &console, ExportFormat format) {
    const bool picture = format == ExportFormat::Png || format == ExportFormat::Gif;
    const bool gif = format == ExportFormat::Gif;
    const struct {
        const QString &name;
        bool used;
        const char *formats;
    } options[] = {
        {kScale, picture, "png, gif"},
        {kLamps, picture, "png, gif"},
        {kSteps, gif, "gif"},
        {kWholeLoop, gif, "gif"},
        {kSpeed, gif, "gif"},
        {kSeed, gif, "gif"},
        {kBitOrder, format == ExportFormat::CHeader, "c"},
    };
    for (const auto &option : options)
        if (parser.isSet(option.name) && !option.used) {
            console.error(PatternCommands::tr("--%1 は %2 の形式にだけ使えます")
                              .arg(option.name, QLatin1String(option.formats)));
            return false;
        }
    if (parser.isSet(kSteps) && parser.isSet(kWholeLoop)) {
        console.error(PatternCommands::tr("--steps と --whole-loop は一緒に使えません"));
        return false;
    }
    if (parser.isSet(kBitOrder) && parser.value(kBitOrder) != QLatin1String("7") &&
        parser.value(kBitOrder) != QLatin1String("0")) {
        console.error(
            PatternCommands::tr("--bit-order は 7 か 0 です: %1").arg(parser.value(kBitOrder)));
        return false;
    }
    if (parser.isSet(kSeed)) {
        bool ok = false;
        parser.value(kSeed).toULongLong(&ok);
        if (!ok) {
            console.error(PatternCommands::tr("--seed には 0 以上の整数を指定してください: %1")
                              .arg(parser.value(kSeed)));
            return false;
        }
    }
    return true;
}

// The settings of the command line in board; false when one is wrong (the error said).
bool readSettings(const QCommandLineParser &parser, Console &console, BoardExport &board) {
    const std::optional<int> scale =
        numberOption(parser, console, kScale, 1, kLargestPictureScale, 1);
    if (!scale)
        return false;
    const std::optional<int> speed =
        numberOption(parser, console, kSpeed, 1, std::end(kRunSpeeds)[-1], kDefaultRunSpeed);
    if (!speed)
        return false;
    board.scale = *scale;
    board.delay = frameDelayForSpeed(*speed);
    board.bitOrder = parser.value(kBitOrder) == QLatin1String("0") ? RowBitOrder::LeftmostInBit0
                                                                   : RowBitOrder::LeftmostInBit7;
    return true;
}

// The lamps of the pictures: 0.bmp and 1.bmp of --lamps DIR, or the editor's own, built in;
// nothing when one cannot be read (the error said).
std::optional<LampPictures> lampsOf(const QCommandLineParser &parser, Console &console) {
    const QString folder = parser.isSet(kLamps) ? parser.value(kLamps) : QStringLiteral(":/lamps");
    LampPictures lamps;
    QImage *pictures[] = {&lamps.off, &lamps.on};
    const char *names[] = {"0.bmp", "1.bmp"};
    for (int i = 0; i < 2; ++i) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(names[i]);
        *pictures[i] = QImage(path);
        if (pictures[i]->isNull()) {
            console.error(PatternCommands::tr("ランプの画像 %1 を読み込めません").arg(path));
            return std::nullopt;
        }
    }
    return lamps;
}

std::optional<Project> projectOf(const QString &fileName, Console &console) {
    ProjectFileRead file = loadProjectFile(fileName);
    if (!file.project)
        console.error(file.failure);
    return file.project;
}

// The run of a GIF: --steps steps, or one whole loop, drawing from --seed or the clock; nothing
// when the boards do not loop within the steps a GIF may have (the error said).
std::optional<std::vector<Board>> runOf(const QCommandLineParser &parser, Console &console,
                                        const Project &project) {
    int steps = parser.isSet(kSteps) ? parser.value(kSteps).toInt() : kDefaultRecordedSteps;
    if (parser.isSet(kWholeLoop)) {
        steps = wholeLoopSteps(CycleSearch::searchAtOnce(project, kMostRecordedSteps + 1));
        if (steps < 0) {
            console.error(PatternCommands::tr("%1 手以内にくり返す盤面ではありません")
                              .arg(kMostRecordedSteps));
            return std::nullopt;
        }
    }
    const quint64 seed =
        parser.isSet(kSeed) ? parser.value(kSeed).toULongLong()
                            : static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) * 1000003u +
                                  static_cast<quint64>(QCoreApplication::applicationPid());
    SeededRandomSource random(seed);
    return recordRun(project, steps, random).boards;
}

// Writes bytes to the output file, or to standard output without one.
int put(const QCommandLineParser &parser, Console &console, const QByteArray &bytes,
        QString (*failure)(const QString &fileName, const QString &problem)) {
    if (!parser.isSet(kOutput))
        return console.writeOut(bytes) ? kSucceeded : kFailed;
    const QString name = parser.value(kOutput);
    if (const QString problem = writeWholeFile(name, bytes); !problem.isEmpty()) {
        console.error(failure(name, problem));
        return kFailed;
    }
    return kSucceeded;
}

}  // namespace

void describeExport(QCommandLineParser &parser) {
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 PatternCommands::tr("プロジェクトファイル"));
    parser.addOption(QCommandLineOption(
        kFormat,
        PatternCommands::tr("形式: %1（-o のファイルの拡張子からも決まります）").arg(formatNames()),
        QStringLiteral("F")));
    parser.addOption(QCommandLineOption(kOutput,
                                        PatternCommands::tr("書き出すファイル（なければ標準出力）"),
                                        QStringLiteral("OUT")));
    parser.addOption(QCommandLineOption(
        kScale,
        PatternCommands::tr("png, gif: 大きさ 1〜4（1 は画面と同じ、ランプ 1 つ 33 ピクセル）"),
        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(kSteps,
                                        PatternCommands::tr("gif: 手数（初めは %1、%2 まで）")
                                            .arg(kDefaultRecordedSteps)
                                            .arg(kMostRecordedSteps),
                                        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(
        kWholeLoop, PatternCommands::tr("gif: 盤面がくり返すまでの一周分の手数")));
    parser.addOption(QCommandLineOption(
        kSpeed,
        PatternCommands::tr("gif: 速度（手/秒、初めは %1）: 1 コマが 1 手の時間です")
            .arg(kDefaultRunSpeed),
        QStringLiteral("S")));
    parser.addOption(QCommandLineOption(
        kSeed, PatternCommands::tr("gif: ランダムの動作の種: 同じ種なら同じ盤面になります"),
        QStringLiteral("S")));
    parser.addOption(QCommandLineOption(
        kBitOrder, PatternCommands::tr("c: 左端の列のビット、7 か 0（初めは 7）"),
        QStringLiteral("B")));
    parser.addOption(QCommandLineOption(
        kLamps,
        PatternCommands::tr("png, gif: ランプの画像 0.bmp と 1.bmp のあるフォルダー"
                            "（なければエディターの画像）"),
        QStringLiteral("DIR")));
}

int runExport(const QCommandLineParser &parser, Services &services) {
    Console &console = services.console;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        console.error(PatternCommands::tr("書き出すプロジェクトファイルを1つ指定してください"));
        return kUsage;
    }
    BoardExport board;
    const std::optional<ExportFormat> format = chosenFormat(parser, console);
    if (!format || !usesItsOptionsOnly(parser, console, *format) ||
        !readSettings(parser, console, board) ||
        !numberOption(parser, console, kSteps, 1, kMostRecordedSteps, kDefaultRecordedSteps))
        return kUsage;
    board.format = *format;
    if (board.format == ExportFormat::Png || board.format == ExportFormat::Gif) {
        std::optional<LampPictures> lamps = lampsOf(parser, console);
        if (!lamps)
            return kFailed;
        board.lamps = std::move(*lamps);
    }
    const std::optional<Project> project = projectOf(files.first(), console);
    if (!project)
        return kFailed;
    board.project = *project;
    const QString output = parser.isSet(kOutput) ? parser.value(kOutput) : QString();
    board.sourceName = QFileInfo(files.first()).fileName().toStdString();
    board.patternName =
        QFileInfo(output.isEmpty() ? files.first() : output).completeBaseName().toStdString();
    board.record = conditionRecord;
    if (board.format == ExportFormat::Gif) {
        std::optional<std::vector<Board>> run = runOf(parser, console, *project);
        if (!run)
            return kFailed;
        board.run = std::move(*run);
    }
    std::string error;
    const QByteArray bytes = exportBytes(board, &error);
    if (bytes.isEmpty()) {
        console.error(exportFailureText(output.isEmpty() ? QStringLiteral("-") : output,
                                        gifFailureText(QString::fromStdString(error))));
        return kFailed;
    }
    return put(parser, console, bytes, exportFailureText);
}

void describeImport(QCommandLineParser &parser) {
    parser.addPositionalArgument(
        QStringLiteral("PATTERN"),
        PatternCommands::tr(
            "模様のファイル: RLE (.rle)、プレーンテキスト (.cells)、Life 1.06 (.lif, .life)"));
    parser.addOption(QCommandLineOption(
        kOutput, PatternCommands::tr("書き出すプロジェクトファイル（なければ標準出力）"),
        QStringLiteral("FILE")));
}

int runImport(const QCommandLineParser &parser, Services &services) {
    Console &console = services.console;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        console.error(PatternCommands::tr("読み込む模様のファイルを1つ指定してください"));
        return kUsage;
    }
    const QString name = files.first();
    const FileRead file = readBounded(name, kMaxPatternFileBytes);
    if (!file.ok()) {
        console.error(importFailureText(
            name, file.tooLarge ? patternFileTooLargeText(kMaxPatternFileBytes) : file.problem));
        return kFailed;
    }
    const PatternReadResult result = readPatternFile(
        QFileInfo(name).fileName().toStdString(),
        std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    if (!result.ok()) {
        console.error(importFailureText(name, patternReadErrorText(result.error)));
        return kFailed;
    }
    Project project;
    project.board = result.pattern->board;
    if (result.pattern->statesLifeRule)
        project.mode = Mode::Life;
    if (!parser.isSet(kOutput))
        return console.writeOut(QByteArray::fromStdString(writeProject(project))) ? kSucceeded
                                                                                  : kFailed;
    if (const QString failure = saveProjectFile(parser.value(kOutput), project);
        !failure.isEmpty()) {
        console.error(failure);
        return kFailed;
    }
    return kSucceeded;
}

}  // namespace tavimo::cli
