// The editor: loads the cell pictures from the program's folder, makes the services of the
// desktop, then shows the window. A picture that cannot be read stops it here, before the
// window shows.

#include <QApplication>
#include <cstdio>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "controls/look.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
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
    return QApplication::exec();
}
