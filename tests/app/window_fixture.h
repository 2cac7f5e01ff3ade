#pragma once
// A real window for widget tests: the cell pictures from the test's own folder, a fixed
// random sequence, and access to the controls by their names.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <memory>
#include <optional>

#include "app/cell_pictures.h"
#include "app/main_window.h"
#include "support/fixed_random.h"
#include "support/scripted_dialog.h"

namespace tavimo::test {

class WindowFixture {
public:
    explicit WindowFixture(std::vector<double> draws = {},
                           std::unique_ptr<DeviceLink> link = nullptr) {
        QString error;
        pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
        if (!pictures)
            qFatal("%s", qPrintable(error));
        auto source = std::make_unique<FixedRandom>(std::move(draws));
        random = source.get();
        auto scripted = std::make_unique<ScriptedDialog>();
        dialog = scripted.get();
        WindowServices services;
        services.random = std::move(source);
        services.fileDialog = std::move(scripted);
        services.link = std::move(link);
        window = std::make_unique<MainWindow>(*pictures, std::move(services));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the window was not shown");
    }

    // The control called name; fails the test when there is none.
    template <typename T = QWidget>
    T *control(const QString &name) const {
        T *found = window->findChild<T *>(name);
        if (found == nullptr)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QAbstractButton *button(const QString &name) const { return control<QAbstractButton>(name); }
    // Clicks a button where a user would: the middle of a push button, the round mark of
    // an option button (which only answers on its mark and caption).
    void click(const QString &name) const {
        QAbstractButton *target = button(name);
        const QPoint where = qobject_cast<QRadioButton *>(target) != nullptr
                                 ? QPoint(8, target->height() / 2)
                                 : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, where);
    }
    // Presses a key on the widget that has the keyboard focus.
    void key(Qt::Key key) const { QTest::keyClick(QApplication::focusWidget(), key); }

    // Which picture button name shows.
    std::optional<CellPicture> picture(const QString &name) const {
        const qint64 key = button(name)->icon().cacheKey();
        for (CellPicture p : {CellPicture::Off, CellPicture::On, CellPicture::Any})
            if (pictures->icon(p).cacheKey() == key)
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

    const EditorState &state() const { return window->state(); }

    std::optional<CellPictures> pictures;
    FixedRandom *random = nullptr;
    ScriptedDialog *dialog = nullptr;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tavimo::test
