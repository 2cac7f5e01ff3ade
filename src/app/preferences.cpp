/*
 * Reads and writes the editor's saved settings through one owned QSettings store. Each getter
 * checks what it reads and falls back to a default when the key is missing or out of range, so a
 * hand-edited or empty settings file still gives usable values. The link settings are stored as
 * text through keep, which skips writes of unchanged values. The other settings are written with
 * setValue directly.
 */
#include "app/preferences.h"

#include <QFileInfo>

#include "controls/zoom.h"
#include "model/session.h"

namespace tavimo {

namespace {

const QString kPortKey = QStringLiteral("link/portNumber");
const QString kDeviceKey = QStringLiteral("link/device");
const QString kTypedPathKey = QStringLiteral("link/typedPath");
const QString kUsesTypedPathKey = QStringLiteral("link/usesTypedPath");
const QString kChecksTransferKey = QStringLiteral("link/checkTransfer");

// Stores the value unless the store holds it already (as the settings file writes it): a change
// makes the file be written out, which the port taken up at start would otherwise cause at every
// start.
void keep(QSettings &store, const QString &key, const QString &value) {
    // The comparison is on text, so the setters of the link settings turn their values into
    // strings before calling keep.
    if (store.value(key).toString() != value)
        store.setValue(key, value);
}
const QString kFolderKey = QStringLiteral("files/lastFolder");
const QString kRecentKey = QStringLiteral("files/recent");
const QString kLeftKey = QStringLiteral("window/left");
const QString kTopKey = QStringLiteral("window/top");
const QString kZoomKey = QStringLiteral("window/zoom");
const QString kShowChangesKey = QStringLiteral("view/showChanges");
const QString kLanguageKey = QStringLiteral("view/language");

// The languages as the settings file names them.
constexpr struct {
    LanguageChoice language;
    const char *name;
} kLanguageNames[] = {
    {LanguageChoice::System, "system"},
    {LanguageChoice::Japanese, "ja"},
    {LanguageChoice::English, "en"},
};

}  // namespace

// The store is owned from here on; userStore gives the per-user INI store, and another store can
// be passed in its place.
Preferences::Preferences(std::unique_ptr<QSettings> store) : store_(std::move(store)) {}

std::unique_ptr<QSettings> Preferences::userStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("tavimo"), QStringLiteral("tavimo-editor"));
}

int Preferences::portNumber() const {
    bool ok = false;
    const int port = store_->value(kPortKey).toInt(&ok);
    // A missing key, a value that is not a number, or one outside 1..kPortCount gives COM1; for
    // example a stored "0" reads as 1.
    return ok && port >= 1 && port <= kPortCount ? port : 1;
}

void Preferences::setPortNumber(int portNumber) {
    keep(*store_, kPortKey, QString::number(portNumber));
}

std::optional<PortIdentity> Preferences::portDevice() const {
    return identityFromText(store_->value(kDeviceKey).toString());
}

void Preferences::setPortDevice(const std::optional<PortIdentity> &device) {
    keep(*store_, kDeviceKey, device ? identityText(*device) : QString());
}

QString Preferences::typedPath() const {
    return store_->value(kTypedPathKey).toString().trimmed();
}

void Preferences::setTypedPath(const QString &path) {
    keep(*store_, kTypedPathKey, path);
}

bool Preferences::usesTypedPath() const {
    // A stored "true" counts only while a typed path remains after trimming; with no path, the
    // numbered port is used instead.
    return !typedPath().isEmpty() && store_->value(kUsesTypedPathKey).toString() == "true";
}

void Preferences::setUsesTypedPath(bool uses) {
    keep(*store_, kUsesTypedPathKey, uses ? QStringLiteral("true") : QStringLiteral("false"));
}

bool Preferences::checksTransfer() const {
    // Only the exact text "true" turns checking on; a missing key or any other text reads as off.
    return store_->value(kChecksTransferKey).toString() == "true";
}

void Preferences::setChecksTransfer(bool checks) {
    keep(*store_, kChecksTransferKey, checks ? QStringLiteral("true") : QStringLiteral("false"));
}

QString Preferences::lastFolder() const {
    const QString folder = store_->value(kFolderKey).toString();
    // A relative or empty stored folder reads as none, so callers never start a dialog in a folder
    // relative to the working directory.
    return QFileInfo(folder).isAbsolute() ? folder : QString();
}

void Preferences::setLastFolder(const QString &folder) {
    store_->setValue(kFolderKey, folder);
}

std::optional<QPoint> Preferences::windowPosition() const {
    bool leftOk = false;
    bool topOk = false;
    const int left = store_->value(kLeftKey).toInt(&leftOk);
    const int top = store_->value(kTopKey).toInt(&topOk);
    // Both coordinates must read as numbers; one bad value drops the whole position.
    if (!leftOk || !topOk)
        return std::nullopt;
    return QPoint(left, top);
}

void Preferences::setWindowPosition(const QPoint &position) {
    store_->setValue(kLeftKey, position.x());
    store_->setValue(kTopKey, position.y());
}

int Preferences::zoomPercent() const {
    bool ok = false;
    const int percent = store_->value(kZoomKey).toInt(&ok);
    // Only a zoom that isZoom accepts is returned; anything else gives 100.
    return ok && isZoom(percent) ? percent : 100;
}

void Preferences::setZoomPercent(int percent) {
    store_->setValue(kZoomKey, percent);
}

QStringList Preferences::recentFiles() const {
    QStringList files;
    for (const QString &file : store_->value(kRecentKey).toStringList())
        if (QFileInfo(file).isAbsolute() && !files.contains(file) && files.size() < kRecentFiles)
            files << file;
    return files;
}

void Preferences::addRecentFile(const QString &fileName) {
    QStringList files = recentFiles();
    files.removeAll(fileName);
    // The file moves to the front; adding b to [a, b] gives [b, a], and the oldest entry falls off
    // past kRecentFiles.
    files.prepend(fileName);
    store_->setValue(kRecentKey, files.mid(0, kRecentFiles));
}

void Preferences::removeRecentFile(const QString &fileName) {
    QStringList files = recentFiles();
    files.removeAll(fileName);
    store_->setValue(kRecentKey, files);
}

bool Preferences::showChanges() const {
    // A bool written by setShowChanges reads back from the INI file as the text "true" or "false",
    // so it is compared as text.
    return store_->value(kShowChangesKey).toString() == QLatin1String("true");
}

void Preferences::setShowChanges(bool show) {
    store_->setValue(kShowChangesKey, show);
}

LanguageChoice Preferences::language() const {
    const QString name = store_->value(kLanguageKey).toString();
    for (const auto &known : kLanguageNames)
        if (name == QLatin1String(known.name))
            return known.language;
    // A name not in kLanguageNames, or a missing key, means the system language.
    return LanguageChoice::System;
}

void Preferences::setLanguage(LanguageChoice language) {
    // A language missing from kLanguageNames writes nothing and leaves the stored name as it was.
    for (const auto &known : kLanguageNames)
        if (known.language == language)
            store_->setValue(kLanguageKey, QLatin1String(known.name));
}

}  // namespace tavimo
