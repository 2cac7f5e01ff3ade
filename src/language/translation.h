#pragma once
// The language of the editor and of the command line. The texts as designed are Japanese, and
// Japanese is what every locale gets, but English: under an English locale the English
// translation is used.

class QCoreApplication;

namespace tavimo {

// Installs the translation that the system's locale calls for on app: English for an English
// locale, none (the designed Japanese) otherwise; Qt's own texts follow the locale too where
// Qt has them. Safe to call once per application object.
void installTranslation(QCoreApplication &app);

}  // namespace tavimo
