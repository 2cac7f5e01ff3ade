#pragma once
// What the editor remembers of its user between runs: the port (its COM number, the device
// chosen there, a typed device path), whether a transfer is checked, the folder of the last
// project file, the window's place and zoom, the recent files, whether the changes of a step
// show and the language. Kept in a settings file; a file that cannot be read or holds nonsense
// gives the defaults, and one that cannot be written is let be: nothing about the settings ever
// stops the editor.

#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <memory>
#include <optional>

#include "language/translation.h"
#include "link/port_identity.h"

namespace tavimo {

// How many files "最近使ったファイル" lists.
inline constexpr int kRecentFiles = 8;

class Preferences {
public:
    // Keeps the settings in store.
    explicit Preferences(std::unique_ptr<QSettings> store);
    // The settings file of the user: tavimo/tavimo-editor.ini in the user's config folder.
    static std::unique_ptr<QSettings> userStore();

    // The COM number last chosen, 1..9; 1 when none is known.
    int portNumber() const;
    void setPortNumber(int portNumber);
    // The device that stood for that COM number when it was chosen, known by what it is;
    // nothing when the number was chosen for itself.
    std::optional<PortIdentity> portDevice() const;
    void setPortDevice(const std::optional<PortIdentity> &device);
    // The device path typed last in "パスを指定…"; empty when none.
    QString typedPath() const;
    void setTypedPath(const QString &path);
    // True when the typed path, not the COM number, is the port in use.
    bool usesTypedPath() const;
    void setUsesTypedPath(bool uses);

    // True when a transfer is read back and compared ("転送後に確かめる").
    bool checksTransfer() const;
    void setChecksTransfer(bool checks);

    // The folder of the last project file opened or saved; empty when none is known.
    QString lastFolder() const;
    void setLastFolder(const QString &folder);

    // Where the window stood when it last closed; nothing when unknown.
    std::optional<QPoint> windowPosition() const;
    void setWindowPosition(const QPoint &position);

    // The zoom of the window, one of kZoomPercents; 100 when none is known.
    int zoomPercent() const;
    void setZoomPercent(int percent);

    // The recent project files, most recent first, at most kRecentFiles.
    QStringList recentFiles() const;
    // Puts fileName first among the recent files.
    void addRecentFile(const QString &fileName);
    void removeRecentFile(const QString &fileName);

    // Whether the board marks the lamps the last step switched (表示 › 変化を表示); off when
    // unknown.
    bool showChanges() const;
    void setShowChanges(bool show);

    // The language chosen in 表示 › 言語; System when unknown.
    LanguageChoice language() const;
    void setLanguage(LanguageChoice language);

private:
    std::unique_ptr<QSettings> store_;
};

}  // namespace tavimo
