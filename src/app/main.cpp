// The editor: reads its command line (answering --help, --version and mistakes before any
// window exists), loads the cell pictures, makes the services of the desktop, shows the window
// and opens the file given on the command line. A picture that cannot be read, or a mistake on
// the command line, stops it before the window shows.

#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "controls/look.h"
#include "language/translation.h"

int main(int argc, char *argv[]) {
    const tavimo::CommandLine commandLine(tavimo::argumentsOf(argc, argv));
    if (commandLine.request() != tavimo::CommandLine::Request::Start)
        return tavimo::answerWithoutWindow(commandLine, argv[0]);

    // Qt sees its own options only: not the file, nor anything after "--".
    std::vector<char *> qtArguments = commandLine.argumentsForQt(argv);
    int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
    QApplication app(qtArgumentCount, qtArguments.data());
    tavimo::nameTheApplication();
    tavimo::installTranslation(app);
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
