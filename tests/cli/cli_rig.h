#pragma once
// tavimo as a user runs it: the built program in a process of its own, with the stand-in
// devices on pseudo-terminals, project files in a folder of the test's, and the language chosen
// by the locale.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "link/link_fixtures.h"
#include "project/project_format.h"

namespace tavimo::test {

// What one run of tavimo left.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
    // The lines of standard error or output, without the last empty one.
    QStringList outLines() const { return out.split('\n', Qt::SkipEmptyParts); }
    QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
};

class CliRig {
public:
    ~CliRig() {
        for (const auto &device : devices_) {
            device->terminate();
            device->waitForFinished(5000);
        }
    }

    // Starts a stand-in device with the options given; the path of its line ("" on failure).
    QString startDevice(const QStringList &options = {}) {
        auto device = std::make_unique<QProcess>();
        device->setProgram(QCoreApplication::applicationDirPath() + "/tavimo-device");
        device->setArguments(options);
        device->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        device->start();
        QString path;
        if (device->waitForStarted(5000) && device->waitForReadyRead(5000))
            path = QString::fromLocal8Bit(device->readLine()).trimmed();
        devices_.push_back(std::move(device));
        return path;
    }
    qint64 devicePid(int i) const { return devices_[static_cast<std::size_t>(i)]->processId(); }

    // Writes the project as a project file in the test's folder; its path.
    QString writeFile(const QString &name, const Project &project) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::fromStdString(writeProject(project)));
        return path;
    }
    QString path(const QString &name) const { return folder_.filePath(name); }

    // Starts tavimo with the arguments, in the locale given, with the environment's additions
    // (NAME=VALUE), its standard output to outputFile when one is given.
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QString &locale = "C.UTF-8",
                                    const QStringList &environment = {},
                                    const QString &outputFile = {}) {
        auto tavimo = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert("LANG", locale);
        for (int n = 1; n <= 9; ++n)
            env.remove(QStringLiteral("TAVIMO_COM%1").arg(n));
        for (const QString &entry : environment)
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        tavimo->setProcessEnvironment(env);
        tavimo->setWorkingDirectory(folder_.path());
        if (!outputFile.isEmpty())
            tavimo->setStandardOutputFile(outputFile);
        tavimo->start(QCoreApplication::applicationDirPath() + "/tavimo", arguments);
        return tavimo;
    }

    // What tavimo, once it has ended (within a minute), left.
    static CliResult resultOf(QProcess &tavimo) {
        CliResult result;
        if (!tavimo.waitForFinished(60000)) {
            tavimo.kill();
            tavimo.waitForFinished();
            return result;
        }
        result.exitCode = tavimo.exitStatus() == QProcess::NormalExit ? tavimo.exitCode() : -1;
        result.out = QString::fromUtf8(tavimo.readAllStandardOutput());
        result.err = QString::fromUtf8(tavimo.readAllStandardError());
        return result;
    }

    // Runs tavimo to its end, as start() starts it.
    CliResult run(const QStringList &arguments, const QString &locale = "C.UTF-8",
                  const QStringList &environment = {}, const QString &outputFile = {}) {
        return resultOf(*start(arguments, locale, environment, outputFile));
    }

private:
    QTemporaryDir folder_;
    std::vector<std::unique_ptr<QProcess>> devices_;
};

// The glider, in life mode it returns to itself shifted by one cell down and right every four
// steps.
inline QStringList glider() {
    return {".#......", "..#.....", "###.....", "........",
            "........", "........", "........", "........"};
}

}  // namespace tavimo::test
