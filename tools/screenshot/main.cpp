// tavimo-screenshot [--zoom PERCENT] <out.png>: opens the editor's window as the editor does (with
// settings of its own, so that the user's do not show), at the zoom asked for (100 unless
// given), draws a small demo into it by clicking its own buttons, asks where its boards start to
// repeat, and saves a picture of the window in the screen's own pixels (QT_SCALE_FACTOR=2 gives
// a picture of a 2x screen).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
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
    QStringList arguments = QApplication::arguments().mid(1);
    int zoom = 100;
    if (arguments.size() == 3 && arguments[0] == QStringLiteral("--zoom")) {
        zoom = arguments[1].toInt();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: tavimo-screenshot [--zoom PERCENT] <out.png>\n");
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
    const QTemporaryDir settings;
    tavimo::WindowServices services = tavimo::systemServices();
    services.preferences = std::make_unique<tavimo::Preferences>(std::make_unique<QSettings>(
        settings.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    tavimo::MainWindow window(*pictures, std::move(services));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 10000)) {
        std::fprintf(stderr, "tavimo-screenshot: the window was not shown\n");
        return 1;
    }
    auto *zoomItem = window.findChild<QAction *>(QStringLiteral("zoom(%1)").arg(zoom));
    if (zoomItem == nullptr) {
        std::fprintf(stderr, "tavimo-screenshot: no zoom of %d %%\n", zoom);
        return 2;
    }
    zoomItem->trigger();
    if (!drawDemo(window) || !findCycle(window)) {
        return 1;
    }
    QApplication::processEvents();
    const QString out = arguments[0];
    if (!window.grab().save(out, "PNG")) {
        std::fprintf(stderr, "tavimo-screenshot: cannot write %s\n", qUtf8Printable(out));
        return 1;
    }
    return 0;
}
