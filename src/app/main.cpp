// The editor: answers --help and --version, loads the cell pictures, makes the services of the
// desktop, shows the window and opens the file given on the command line. A picture that
// cannot be read, or a mistake on the command line, stops it before the window shows.

#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "controls/look.h"
#include "language/translation.h"

int main(int argc, char *argv[]) {
    if (const std::optional<int> answered = tavimo::answerWithoutWindow(argc, argv))
        return *answered;

    QApplication app(argc, argv);
    tavimo::nameTheApplication();
    tavimo::installTranslation(app);
    const tavimo::CommandLine commandLine(QCoreApplication::arguments());
    if (!commandLine.error().isEmpty()) {
        std::fprintf(stderr, "tavimo-editor: %s\n", qUtf8Printable(commandLine.error()));
        return 2;
    }
    tavimo::applyLook();

    QString error;
    const auto pictures =
        tavimo::CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    if (!pictures) {
        std::fprintf(stderr, "Tavimo editer: %s\n", qUtf8Printable(error));
        return 1;
    }
    tavimo::MainWindow window(*pictures, tavimo::systemServices());
    window.show();
    if (!commandLine.file().isEmpty())
        window.openAtStart(commandLine.file());
    return QApplication::exec();
}
