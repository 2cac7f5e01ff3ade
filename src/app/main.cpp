// The editor: loads the cell pictures from the program's folder, then shows the window.
// A picture that cannot be read stops it here, before the window shows.

#include <QApplication>
#include <cstdio>

#include "app/cell_pictures.h"
#include "app/look.h"
#include "app/main_window.h"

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
    tavimo::MainWindow window(*pictures);
    window.show();
    return QApplication::exec();
}
