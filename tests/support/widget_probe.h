#pragma once
// Reaching the controls of a widget tree by their designed names, clicking them as a user
// would, and reading which cell picture each button shows.

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <optional>

#include "controls/cell_pictures.h"
#include "model/board.h"

namespace tavimo::test {

class WidgetProbe {
public:
    // The control called name under the root; fails the test run when there is none.
    template <typename T = QWidget>
    T *control(const QString &name) const {
        T *found = root_->findChild<T *>(name);
        if (found == nullptr)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QAbstractButton *button(const QString &name) const { return control<QAbstractButton>(name); }

    // Clicks a button where a user would: the middle of a push button, the round mark of an
    // option button.
    void click(const QString &name) const {
        QAbstractButton *target = button(name);
        const QPoint where = qobject_cast<QRadioButton *>(target) != nullptr
                                 ? QPoint(8, target->height() / 2)
                                 : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, where);
    }
    // Presses a key on the widget that has the keyboard focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Which picture the button called name shows.
    std::optional<CellPicture> picture(const QString &name) const {
        const qint64 key = button(name)->icon().cacheKey();
        for (CellPicture p : {CellPicture::Off, CellPicture::On, CellPicture::Any})
            if (pictures_->icon(p).cacheKey() == key)
                return p;
        return std::nullopt;
    }
    // The board as its 64 buttons show it, as eight rows: '#' on picture, '.' off picture.
    QStringList shownBoard() const {
        QStringList rows;
        for (int y = 0; y < kBoardSide; ++y) {
            QString row;
            for (int x = 0; x < kBoardSide; ++x)
                row += picture(QStringLiteral("Command1(%1)").arg(8 * y + x)) == CellPicture::On
                           ? QLatin1Char('#')
                           : QLatin1Char('.');
            rows << row;
        }
        return rows;
    }
    // The nine pattern pictures as text: '.' off, '#' on, '*' any.
    QString shownPattern() const {
        QString text;
        for (int k = 0; k < 9; ++k) {
            const auto shown = picture(QStringLiteral("Command6(%1)").arg(k));
            text += shown == CellPicture::Off ? '.' : shown == CellPicture::On ? '#' : '*';
        }
        return text;
    }

protected:
    void probe(QWidget *root, const CellPictures &pictures) {
        root_ = root;
        pictures_ = &pictures;
    }

private:
    QWidget *root_ = nullptr;
    const CellPictures *pictures_ = nullptr;
};

// The cell pictures from the test program's own folder, where the build puts them.
inline const CellPictures &testPictures() {
    static const CellPictures pictures = [] {
        QString error;
        auto loaded = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
        if (!loaded)
            qFatal("%s", qPrintable(error));
        return *loaded;
    }();
    return pictures;
}

}  // namespace tavimo::test
