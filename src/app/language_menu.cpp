#include "app/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "app/preferences.h"

namespace tavimo {

namespace {

// The items in their order in the menu.
constexpr struct {
    LanguageChoice language;
    const char *objectName;
} kItems[] = {
    {LanguageChoice::Japanese, "languageJapanese"},
    {LanguageChoice::English, "languageEnglish"},
    {LanguageChoice::System, "languageSystem"},
};

}  // namespace

void applyRememberedLanguage(const Preferences &preferences) {
    if (const LanguageChoice language = preferences.language(); language != LanguageChoice::System)
        installLanguage(*QCoreApplication::instance(), language);
}

LanguageMenu::LanguageMenu(QMenu &menu, Preferences &preferences)
    : QObject(&menu), preferences_(preferences) {
    menu.addSeparator();
    submenu_ = menu.addMenu(QString());
    submenu_->setObjectName(QStringLiteral("language"));
    auto *group = new QActionGroup(submenu_);
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const LanguageChoice language = kItems[i].language;
        QAction *item = submenu_->addAction(QString());
        item->setObjectName(QLatin1String(kItems[i].objectName));
        item->setCheckable(true);
        item->setChecked(language == preferences_.language());
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] { choose(language); });
        items_[i] = item;
    }
    // A language's own name, the same in every language, so that it can always be found.
    items_[0]->setText(QStringLiteral("日本語"));
    items_[1]->setText(QStringLiteral("English"));
    retranslate();
}

void LanguageMenu::retranslate() {
    submenu_->setTitle(tr("言語(&L)"));
    items_[2]->setText(tr("システムに合わせる"));
}

void LanguageMenu::choose(LanguageChoice language) {
    preferences_.setLanguage(language);
    installLanguage(*QCoreApplication::instance(), language);
}

}  // namespace tavimo
