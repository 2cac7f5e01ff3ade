// 表示 › 言語 in the real window: every text of the window follows a switch at once, back and
// forth, the captions are fitted anew, steps made afterwards are named in the new language, and
// the choice is remembered. The texts are gathered generically (every menu item, every caption,
// title, tooltip and accessible name of every widget the window holds, whether shown or not), so
// that controls added later are held to it too. CTest runs this under the C locale, where the
// system's language is the designed Japanese.

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QtTest>

#include "controls/controls.h"
#include "language/translation.h"
#include "support/caption_room.h"
#include "support/cell_drag.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Where each text stands ("Command13 toolTip") and what it reads.
using Texts = QMap<QString, QString>;

// Texts that keep their Japanese in every language, with the reason.
const QStringList kAlwaysJapanese = {
    "languageJapanese text",     // a language's name in itself, so that it can always be found
    "languageJapanese toolTip",  // the same, as Qt repeats the caption
    "languageJapanese iconText",
};

// The name of object among its kind: its object name, or its class and place under its parent.
QString nameOf(const QObject *object) {
    if (!object->objectName().isEmpty())
        return object->objectName();
    const QObject *parent = object->parent();
    const qsizetype place = parent != nullptr ? parent->children().indexOf(object) : 0;
    return QStringLiteral("%1#%2").arg(QLatin1String(object->metaObject()->className())).arg(place);
}

// object's name with those of its parents up to the window, so that each place is told apart.
QString pathOf(const QObject *object, const QObject *window) {
    QStringList names;
    for (const QObject *o = object; o != nullptr && o != window; o = o->parent())
        names.prepend(nameOf(o));
    return names.join(QLatin1Char('/'));
}

void add(Texts &texts, const QString &where, const QString &text) {
    if (!text.isEmpty())
        texts.insert(where, text);
}

void addAction(Texts &texts, const QString &where, const QAction *action) {
    add(texts, where + " text", action->text());
    add(texts, where + " toolTip", action->toolTip());
    add(texts, where + " statusTip", action->statusTip());
    add(texts, where + " whatsThis", action->whatsThis());
    add(texts, where + " iconText", action->iconText());
}

// The items of menu and of its submenus, under the names of their menus.
void addMenuItems(Texts &texts, const QString &where, const QList<QAction *> &items) {
    for (const QAction *item : items) {
        if (item->isSeparator())
            continue;
        const QString name = where + "/" + nameOf(item);
        addAction(texts, name, item);
        if (const QMenu *menu = item->menu())
            addMenuItems(texts, where + "/" + nameOf(menu), menu->actions());
    }
}

void addWidget(Texts &texts, const QString &where, const QWidget *widget) {
    add(texts, where + " toolTip", widget->toolTip());
    add(texts, where + " statusTip", widget->statusTip());
    add(texts, where + " whatsThis", widget->whatsThis());
    add(texts, where + " accessibleName", widget->accessibleName());
    add(texts, where + " accessibleDescription", widget->accessibleDescription());
    if (widget->isWindow() || qobject_cast<const QDockWidget *>(widget) != nullptr)
        add(texts, where + " windowTitle", widget->windowTitle());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        add(texts, where + " text", button->text());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        add(texts, where + " text", label->text());
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        add(texts, where + " title", box->title());
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        add(texts, where + " placeholderText", line->placeholderText());
    if (const auto *bar = qobject_cast<const QStatusBar *>(widget))
        add(texts, where + " message", bar->currentMessage());
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
        for (int i = 0; i < tabs->count(); ++i) {
            add(texts, where + QStringLiteral(" tab %1").arg(i), tabs->tabText(i));
            add(texts, where + QStringLiteral(" tab %1 toolTip").arg(i), tabs->tabToolTip(i));
        }
}

// Every text the window shows or tells: its title, the menu bar's items at every depth, every
// action it holds (keys without an item too), and every widget in it, dialogs it owns included.
Texts textsOf(const QMainWindow &window) {
    Texts texts;
    add(texts, "window title", window.windowTitle());
    addMenuItems(texts, "menuBar", window.menuBar()->actions());
    for (const QAction *action : window.findChildren<QAction *>())
        addAction(texts, pathOf(action, &window), action);
    for (const QWidget *widget : window.findChildren<QWidget *>())
        addWidget(texts, pathOf(widget, &window), widget);
    return texts;
}

// The texts that hold Japanese (hiragana, katakana, kanji, Japanese punctuation, full-width
// forms), but those that keep it in every language.
QStringList japaneseTexts(const Texts &texts) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QStringList found;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (!kAlwaysJapanese.contains(it.key().section('/', -1)) && it.value().contains(japanese))
            found << it.key() + ": " + it.value();
    return found;
}

// Where now differs from before, one line a text.
QStringList differences(const Texts &before, const Texts &now) {
    QStringList lines;
    QStringList keys = before.keys() + now.keys();
    keys.removeDuplicates();
    for (const QString &key : keys)
        if (before.value(key) != now.value(key))
            lines << key + ": " + before.value(key) + " -> " + now.value(key);
    return lines;
}

}  // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installLanguage(*QCoreApplication::instance(), LanguageChoice::System); }
    void everyTextFollowsTheSwitch();
    void choiceIsRemembered();
    void captionsFitInEitherLanguage_data();
    void captionsFitInEitherLanguage();
    void stepsAfterASwitchAreNamedInItsLanguage_data();
    void stepsAfterASwitchAreNamedInItsLanguage();
};

void TestLanguageSwitch::everyTextFollowsTheSwitch() {
    WindowFixture f;
    f.trigger("explain");  // the panel "説明" and the usage dialog, with every text they hold
    f.trigger("usage");
    // The devices behind the COM numbers, read once the window has been drawn.
    QTRY_VERIFY(!f.control<QLabel>("portInUse")->toolTip().isEmpty());
    const Texts japanese = textsOf(*f.window);
    QCOMPARE(f.control<QGroupBox>("Frame1")->title(), QStringLiteral("本体"));
    QVERIFY(f.control<QAction>("languageSystem")->isChecked());

    f.trigger("languageEnglish");
    QTRY_VERIFY2(japaneseTexts(textsOf(*f.window)).isEmpty(),
                 qPrintable(japaneseTexts(textsOf(*f.window)).join('\n')));
    const Texts english = textsOf(*f.window);
    QCOMPARE(english.keys(), japanese.keys());
    QCOMPARE(f.control<QGroupBox>("Frame1")->title(), QStringLiteral("Board"));
    QCOMPARE(english.value("window title"), QStringLiteral("Untitled[*] - Tavimo editer"));
    QCOMPARE(f.control<QMenu>("language")->title(), QStringLiteral("&Language"));
    QCOMPARE(f.control<QAction>("languageJapanese")->text(), QStringLiteral("日本語"));
    QCOMPARE(f.control<QAction>("languageEnglish")->text(), QStringLiteral("English"));
    QCOMPARE(f.control<QAction>("languageSystem")->text(), QStringLiteral("Follow the system"));
    QVERIFY(f.control<QAction>("languageEnglish")->isChecked());

    f.trigger("languageJapanese");
    QTRY_VERIFY2(differences(japanese, textsOf(*f.window)).isEmpty(),
                 qPrintable(differences(japanese, textsOf(*f.window)).join('\n')));
    QVERIFY(f.control<QAction>("languageJapanese")->isChecked());

    f.trigger("languageEnglish");
    QTRY_VERIFY(japaneseTexts(textsOf(*f.window)).isEmpty());
    f.trigger("languageSystem");  // the C locale's: the designed Japanese
    QTRY_VERIFY2(differences(japanese, textsOf(*f.window)).isEmpty(),
                 qPrintable(differences(japanese, textsOf(*f.window)).join('\n')));
}

void TestLanguageSwitch::choiceIsRemembered() {
    auto settings = std::make_shared<QTemporaryDir>();
    {
        WindowFixture f({}, nullptr, settings);
        f.trigger("languageEnglish");
    }
    QCOMPARE(preferencesIn(*settings)->language(), LanguageChoice::English);

    // The next run starts in the system's language, until the window takes up the choice.
    installLanguage(*QCoreApplication::instance(), LanguageChoice::System);
    WindowFixture again({}, nullptr, settings);
    QVERIFY(again.control<QAction>("languageEnglish")->isChecked());
    const Texts texts = textsOf(*again.window);
    QVERIFY2(japaneseTexts(texts).isEmpty(), qPrintable(japaneseTexts(texts).join('\n')));
    QCOMPARE(again.button("Command13")->text(), QStringLiteral("Try a step"));
}

void TestLanguageSwitch::captionsFitInEitherLanguage_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

// After a switch each caption of the designed area is fitted to its room anew, at the zoom shown;
// back in Japanese, every caption has the type it had.
void TestLanguageSwitch::captionsFitInEitherLanguage() {
    QFETCH(int, percent);
    WindowFixture f;
    f.trigger(QStringLiteral("zoom(%1)").arg(percent));
    const QList<QAbstractButton *> buttons =
        f.control("Frame1")->parentWidget()->findChildren<QAbstractButton *>();
    const auto types = [&buttons] {
        QStringList sizes;
        for (QAbstractButton *button : buttons)
            sizes << button->objectName() +
                         QStringLiteral(" %1 px").arg(QFontInfo(button->font()).pixelSize());
        return sizes;
    };
    const QStringList japanese = types();

    f.trigger("languageEnglish");
    QTRY_COMPARE(f.button("Command13")->text(), QStringLiteral("Try a step"));
    for (QAbstractButton *button : buttons) {
        if (button->text().isEmpty())
            continue;
        // Wider than its room only where the type is as small as fitting makes it, 9 pixels.
        const int wide = QFontMetrics(button->font()).horizontalAdvance(button->text());
        QVERIFY2(wide <= captionRoom(button) || QFontInfo(button->font()).pixelSize() <= 9,
                 qPrintable(button->objectName()));
    }
    f.trigger("languageJapanese");
    QTRY_COMPARE(f.button("Command13")->text(), QStringLiteral("ためしに動かす"));
    QCOMPARE(types(), japanese);
}

void TestLanguageSwitch::stepsAfterASwitchAreNamedInItsLanguage_data() {
    QTest::addColumn<QString>("grid");    // the cells drawn on, or none
    QTest::addColumn<QString>("script");  // a drag over them, or the button clicked
    QTest::addColumn<QString>("undo");
    QTest::newRow("a click on a lamp") << ""
                                       << "Command1(0)"
                                       << "&Undo Cell";
    QTest::newRow("a stroke over the lamps") << "Command1"
                                             << "p0,0 m1,0 r1,0"
                                             << "&Undo Cell";
    QTest::newRow("a stroke over a pattern") << "Command6"
                                             << "p0,0 m1,0 r1,0"
                                             << "&Undo Pattern cell";
    QTest::newRow("a pattern filled") << ""
                                      << "Command8"
                                      << "&Undo Pattern all OFF(0)";
}

// The steps made after a switch are named in the new language in the undo item.
void TestLanguageSwitch::stepsAfterASwitchAreNamedInItsLanguage() {
    QFETCH(QString, grid);
    QFETCH(QString, script);
    QFETCH(QString, undo);
    WindowFixture f;
    f.trigger("languageEnglish");
    QTRY_COMPARE(f.control<QAction>("undo")->text(), QStringLiteral("&Undo"));
    if (grid.isEmpty()) {
        f.click(script);
    } else {
        const int columns = grid == "Command1" ? kBoardSide : kPatternSide;
        CellDrag(f.button(memberName(qPrintable(grid), 0)),
                 f.button(memberName(qPrintable(grid), 1)),
                 f.button(memberName(qPrintable(grid), columns)))
            .play(script);
    }
    QCOMPARE(f.control<QAction>("undo")->text(), undo);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
