#pragma once
// 表示 › 言語: the language of every text in the window, 日本語, English or システムに合わせる
// (the locale's, as without a choice). A choice takes effect at once, without a restart, and is
// remembered; a window made later starts in it.

#include <QObject>
#include <array>

#include "language/translation.h"

class QAction;
class QMenu;

namespace tavimo {

class Preferences;

// Shows the application in the language preferences remember, when one was chosen; the
// system's, installed at start-up, stays otherwise.
void applyRememberedLanguage(const Preferences &preferences);

class LanguageMenu final : public QObject {
    Q_OBJECT

public:
    // Adds the submenu at the end of menu, after a separator, the remembered choice checked.
    LanguageMenu(QMenu &menu, Preferences &preferences);

    // Words the submenu and its items anew, in the application's language.
    void retranslate();

private:
    void choose(LanguageChoice language);

    Preferences &preferences_;
    QMenu *submenu_ = nullptr;
    std::array<QAction *, 3> items_{};  // 日本語, English, システムに合わせる
};

}  // namespace tavimo
