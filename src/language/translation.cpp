#include "language/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavimo {

namespace {

// The name of the translators this file installs, so that the next choice finds them.
const QString kInstalledName = QStringLiteral("tavimoLanguage");

// Installs translator on app once it has loaded; drops it otherwise.
void installLoaded(QCoreApplication &app, QTranslator *translator, bool loaded) {
    if (!loaded) {
        delete translator;
        return;
    }
    translator->setParent(&app);
    translator->setObjectName(kInstalledName);
    QCoreApplication::installTranslator(translator);
}

}  // namespace

void installLanguage(QCoreApplication &app, LanguageChoice choice) {
    for (QTranslator *old :
         app.findChildren<QTranslator *>(kInstalledName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QLocale system = QLocale::system();
    const bool english =
        choice == LanguageChoice::English ||
        (choice == LanguageChoice::System && system.language() == QLocale::English);
    auto *translator = new QTranslator;
    if (english) {
        installLoaded(app, translator, translator->load(QStringLiteral(":/i18n/tavimo_en.qm")));
        return;
    }
    // Qt's own texts (in its file dialog, say) in Japanese, or in the locale's language.
    const QLocale qt = choice == LanguageChoice::Japanese ? QLocale(QLocale::Japanese) : system;
    installLoaded(app, translator,
                  translator->load(qt, QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void installTranslation(QCoreApplication &app) {
    installLanguage(app, LanguageChoice::System);
}

}  // namespace tavimo
