// The window stays readable in any desktop theme: every caption, option text, the page
// indicator and the message line keep a contrast of at least 4.5:1 (the WCAG ratio) against
// their face, under the default palette and under a dark one. Measured on the rendered window:
// a control is drawn with and without its text, and the pixels that differ are the text.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QtTest>
#include <cmath>

#include "controls/look.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette: light text on dark faces.
QPalette darkPalette() {
    QPalette dark;
    const QColor face(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    for (const auto role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, face);
    for (const auto role : {QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, base);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

// The contrast of the text of a control: the best of its text pixels against what lies under
// them. setText puts the text in place or takes it away.
double textContrast(QWidget *control, const std::function<void(bool shown)> &setText) {
    setText(false);
    const QImage without = control->grab().toImage();
    setText(true);
    const QImage with = control->grab().toImage();
    double best = 1.0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, contrast(with.pixel(x, y), without.pixel(x, y)));
    return best;
}

}  // namespace

class TestLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(); }
    void everyTextReadsWell_data();
    void everyTextReadsWell();
};

void TestLook::everyTextReadsWell_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestLook::everyTextReadsWell() {
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    WindowFixture f;
    f.click("Command15");  // no condition in use: the message line gets its refusal
    QStringList poor;
    const auto check = [&poor](QWidget *control, const std::function<void(bool)> &setText) {
        const double ratio = textContrast(control, setText);
        if (ratio < 4.5)
            poor << QStringLiteral("%1 %2:1").arg(control->objectName()).arg(ratio, 0, 'f', 2);
    };
    int checked = 0;
    // The designed area; the panel "説明" and the bar of a prediction keep the desktop's colours.
    QWidget *design = f.window->centralWidget();
    for (QAbstractButton *button : design->findChildren<QAbstractButton *>()) {
        const QString caption = button->text();
        if (caption.isEmpty())
            continue;  // the cell buttons show pictures
        check(button, [button, caption](bool shown) { button->setText(shown ? caption : ""); });
        ++checked;
    }
    for (QGroupBox *frame : design->findChildren<QGroupBox *>()) {
        const QString title = frame->title();
        check(frame, [frame, title](bool shown) { frame->setTitle(shown ? title : ""); });
    }
    auto *pageIndicator = f.control<QLineEdit>("Text2");
    check(pageIndicator,
          [pageIndicator](bool shown) { pageIndicator->setText(shown ? "1/1" : ""); });
    auto *messageLine = f.control<QPlainTextEdit>("Text1");
    const QString message = messageLine->toPlainText();
    QVERIFY(!message.isEmpty());
    check(messageLine,
          [messageLine, message](bool shown) { messageLine->setPlainText(shown ? message : ""); });
    QCOMPARE(checked, 21);  // every captioned button and option of the design was measured
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(", ")));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
