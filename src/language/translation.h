#pragma once
// The language of the editor and of the command line. The texts as designed are Japanese, and
// Japanese is what every locale gets, but English: under an English locale the English
// translation is used. The editor may also be told a language, whatever the locale.

class QCoreApplication;

namespace tavimo {

// The languages the programs can be shown in.
enum class LanguageChoice {
    System,    // as the system's locale calls for
    Japanese,  // the texts as designed
    English,   // the English translation
};

// Installs the translation of choice on app, in place of the one an earlier call installed:
// English for English (or for System under an English locale), none (the designed Japanese)
// otherwise; Qt's own texts follow it too where Qt has them. Every window hears of the change.
void installLanguage(QCoreApplication &app, LanguageChoice choice);

// Installs the translation that the system's locale calls for on app (installLanguage with
// System), as the programs do at start-up.
void installTranslation(QCoreApplication &app);

}  // namespace tavimo
