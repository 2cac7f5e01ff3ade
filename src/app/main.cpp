// The editor: loads the cell pictures from the program's folder, then shows the window.

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <cstdio>

#include "app/cell_pictures.h"
#include "app/main_window.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringList{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                           QStringLiteral("sans-serif")},
               9);
    QApplication::setFont(font);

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
