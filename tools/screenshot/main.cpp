// tavimo-screenshot <out.png>: opens the editor's window as the editor does, draws a
// small demo into it by clicking its own buttons, asks where its boards start to repeat, and
// saves a picture of the window.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "controls/look.h"
#include "language/translation.h"

namespace {

// Clicks the button called name; false if the window has no such button.
bool click(QWidget &window, const QString &name) {
    auto *button = window.findChild<QAbstractButton *>(name);
    if (button == nullptr) {
        std::fprintf(stderr, "tavimo-screenshot: no button %s\n", qUtf8Printable(name));
        return false;
    }
    button->click();
    return true;
}

// A glider on the board, and on page 1 a pattern that shows all three cell pictures:
// edges on, centre off, corners any, with the action "ON(1)".
bool drawDemo(QWidget &window) {
    const int glider[] = {10, 19, 25, 26, 27};
    for (int cell : glider) {
        if (!click(window, QStringLiteral("Command1(%1)").arg(cell))) {
            return false;
        }
    }
    // A pattern cell steps any -> off -> on.
    const struct {
        int cell;
        int clicks;
    } pattern[] = {{1, 2}, {3, 2}, {5, 2}, {7, 2}, {4, 1}};
    for (const auto &step : pattern) {
        for (int i = 0; i < step.clicks; ++i) {
            if (!click(window, QStringLiteral("Command6(%1)").arg(step.cell))) {
                return false;
            }
        }
    }
    return click(window, QStringLiteral("Option3(0)"));
}

// Asks where the demo's boards start to repeat, and waits for the answer in the status bar.
bool findCycle(QWidget &window) {
    auto *find = window.findChild<QAction *>(QStringLiteral("findCycle"));
    auto *answer = window.findChild<QLabel *>(QStringLiteral("runMessage"));
    if (find == nullptr || answer == nullptr) {
        std::fprintf(stderr, "tavimo-screenshot: no cycle search in the window\n");
        return false;
    }
    find->trigger();
    return QTest::qWaitFor([answer] { return !answer->text().endsWith(QStringLiteral("…")); },
                           5000);
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavimo-screenshot <out.png>\n");
        return 2;
    }
    tavimo::installTranslation(app);
    tavimo::applyLook();

    QString error;
    const auto pictures =
        tavimo::CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    if (!pictures) {
        std::fprintf(stderr, "tavimo-screenshot: %s\n", qUtf8Printable(error));
        return 1;
    }
    tavimo::MainWindow window(*pictures, tavimo::systemServices());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 10000)) {
        std::fprintf(stderr, "tavimo-screenshot: the window was not shown\n");
        return 1;
    }
    if (!drawDemo(window) || !findCycle(window)) {
        return 1;
    }
    QApplication::processEvents();
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!window.grab().save(out, "PNG")) {
        std::fprintf(stderr, "tavimo-screenshot: cannot write %s\n", qUtf8Printable(out));
        return 1;
    }
    return 0;
}
