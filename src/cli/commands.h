#pragma once
// The commands of tavimo and what they share. Each command is one entry of the table: its
// name, a one-line summary, its synopsis, the options it takes and what it does. Adding a
// command is adding one entry (and its two functions).
//
//   ports   the serial ports and what they are
//   send    a project file to one or several devices at once
//   read    a device's content as a project file
//   run     the boards of N trial steps
//   cycle   the cycle finder's answer
//   export  the board of a project file by type: RLE, .cells, PNG, SVG, GIF of a run, C header
//   import  a pattern file as a project file

#include <QCommandLineParser>
#include <QList>
#include <QString>

#include "cli/console.h"
#include "cli/link_group.h"
#include "link/port_resolver.h"

namespace tavimo::cli {

// Exit statuses.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;  // a device, a port or a file failed
inline constexpr int kUsage = 2;   // the command line is wrong

// What the commands reach the world through.
struct Services {
    Console console;
    PortResolver resolver;
    LinkGroup::LinkFactory makeLink;  // a link on the system's serial ports
};

// The services of the real system: standard output and error, the system's ports.
Services systemServices();

struct Command {
    const char *name;
    const char *summary;   // for --help, translated in the context "Commands"
    const char *synopsis;  // the arguments after the command's name
    void (*describe)(QCommandLineParser &parser);
    int (*run)(const QCommandLineParser &parser, Services &services);
};

// The commands in the order --help lists them.
const QList<Command> &commands();

// Runs the command line (the program's name first); the exit status.
int runCommandLine(const QStringList &arguments, Services &services);

// The commands' own parts, in their files.
void describePorts(QCommandLineParser &parser);
int runPorts(const QCommandLineParser &parser, Services &services);
void describeSend(QCommandLineParser &parser);
int runSend(const QCommandLineParser &parser, Services &services);
void describeRead(QCommandLineParser &parser);
int runRead(const QCommandLineParser &parser, Services &services);
void describeRun(QCommandLineParser &parser);
int runRun(const QCommandLineParser &parser, Services &services);
void describeCycle(QCommandLineParser &parser);
int runCycle(const QCommandLineParser &parser, Services &services);
void describeExport(QCommandLineParser &parser);
int runExport(const QCommandLineParser &parser, Services &services);
void describeImport(QCommandLineParser &parser);
int runImport(const QCommandLineParser &parser, Services &services);

}  // namespace tavimo::cli
