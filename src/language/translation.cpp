#include "language/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavimo {

void installTranslation(QCoreApplication &app) {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::English) {
        auto *english = new QTranslator(&app);
        if (english->load(QStringLiteral(":/i18n/tavimo_en.qm")))
            QCoreApplication::installTranslator(english);
        return;
    }
    // Qt's own texts (in its file dialog, say) in the locale's language, where Qt has them.
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

}  // namespace tavimo
