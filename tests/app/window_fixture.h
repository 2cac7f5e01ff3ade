#pragma once
// A real window for widget tests: the cell pictures from the test's own folder, a fixed random
// sequence, a scripted file dialog, save question and questions of printing, a settings file of its
// own, and a link on no real port unless the test hands one in.

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "link/qt_serial_port.h"
#include "support/fake_serial_port.h"
#include "support/fixed_random.h"
#include "support/scripted_dialog.h"
#include "support/scripted_pattern_dialogs.h"
#include "support/scripted_prompt.h"
#include "support/scripted_sheet_dialogs.h"
#include "support/short_link_limits.h"
#include "support/widget_probe.h"

namespace tavimo::test {

// A link on a scripted port whose COM numbers resolver maps. *port is the port, for the test
// to play the device on.
inline std::unique_ptr<DeviceLink> fakeLink(FakeSerialPort **port, PortResolver resolver,
                                            LinkLimits limits = shortLinkLimits()) {
    auto made = std::make_unique<FakeSerialPort>();
    *port = made.get();
    auto shared = std::make_shared<std::unique_ptr<SerialPort>>(std::move(made));
    return std::make_unique<DeviceLink>([shared] { return std::move(*shared); },
                                        std::move(resolver), limits);
}

// The same, with COMn standing for "/dev/fake-COMn".
inline std::unique_ptr<DeviceLink> fakeLink(FakeSerialPort **port,
                                            LinkLimits limits = shortLinkLimits()) {
    return fakeLink(port,
                    PortResolver(
                        [](const QString &variable) {
                            return QStringLiteral("/dev/fake-") + variable.right(4);  // TAVIMO_COMn
                        },
                        [] { return QList<SystemPort>(); }),
                    limits);
}

// Preferences kept in settings.ini of folder.
inline std::unique_ptr<Preferences> preferencesIn(const QTemporaryDir &folder) {
    return std::make_unique<Preferences>(
        std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat));
}

class WindowFixture : public WidgetProbe {
public:
    explicit WindowFixture(std::vector<double> draws = {},
                           std::unique_ptr<DeviceLink> link = nullptr,
                           std::shared_ptr<QTemporaryDir> settings = nullptr)
        : settingsFolder(settings ? std::move(settings) : std::make_shared<QTemporaryDir>()) {
        auto source = std::make_unique<FixedRandom>(std::move(draws));
        random = source.get();
        auto scriptedDialog = std::make_unique<ScriptedDialog>();
        dialog = scriptedDialog.get();
        auto scriptedPrompt = std::make_unique<ScriptedPrompt>();
        prompt = scriptedPrompt.get();
        auto scriptedPatterns = std::make_unique<ScriptedPatternDialogs>();
        patternDialogs = scriptedPatterns.get();
        if (!link)
            link =
                std::make_unique<DeviceLink>([] { return std::make_unique<QtSerialPort>(); },
                                             PortResolver([](const QString &) { return QString(); },
                                                          [] { return QList<SystemPort>(); }),
                                             LinkLimits());
        auto scriptedSheetDialogs = std::make_unique<ScriptedSheetDialogs>();
        sheetDialogs = scriptedSheetDialogs.get();
        WindowServices services{std::move(source),
                                std::move(scriptedDialog),
                                std::move(scriptedPrompt),
                                std::move(link),
                                preferencesIn(*settingsFolder),
                                std::move(scriptedPatterns),
                                std::move(scriptedSheetDialogs)};
        window = std::make_unique<MainWindow>(testPictures(), std::move(services));
        probe(window.get(), testPictures());
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the window was not shown");
    }

    Document &document() const { return window->document(); }
    const Project &project() const { return window->document().project(); }
    // The project, the trial run and the page shown, as an undo step keeps them.
    EditableState state() const { return window->document().editableState(); }
    // Runs a menu item by its object name, as a click on it does.
    void trigger(const QString &name) const { control<QAction>(name)->trigger(); }

    std::shared_ptr<QTemporaryDir> settingsFolder;  // kept by a later window to see what is kept
    FixedRandom *random = nullptr;
    ScriptedDialog *dialog = nullptr;
    ScriptedPrompt *prompt = nullptr;
    ScriptedPatternDialogs *patternDialogs = nullptr;
    ScriptedSheetDialogs *sheetDialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tavimo::test
