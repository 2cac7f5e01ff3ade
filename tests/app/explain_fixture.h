#pragma once
// The real window with the panel "説明" at hand: a project put in as Open puts it, a lamp
// chosen as a user chooses it (hovering, Alt+click), and the panel's texts as lines.

#include <QLabel>
#include <QtTest>

#include "controls/cell_button.h"
#include "trial/trial_fixture.h"
#include "window_fixture.h"

namespace tavimo::test {

struct ExplainWindow {
    explicit ExplainWindow(std::vector<double> draws = {}) : f(std::move(draws)) {}

    // Makes project the whole content, as Open does.
    void load(const Project &project) const { f.document().startOver(project, QString()); }
    QString lampName(int n) const { return QStringLiteral("Command1(%1)").arg(n); }
    CellButton *lamp(int n) const { return dynamic_cast<CellButton *>(f.button(lampName(n))); }
    // Moves the pointer onto lamp n.
    void hover(int n) const { QTest::mouseMove(lamp(n)); }
    // Clicks lamp n with Alt held, which fixes the lamp the panel explains.
    void altClick(int n) const {
        QTest::mouseClick(lamp(n), Qt::LeftButton, Qt::AltModifier, lamp(n)->rect().center());
    }
    // Shows the panel "説明" as its menu item does.
    void showPanel() const {
        f.trigger("explain");
        QVERIFY(f.control<QWidget>("explainPanel")->isVisible());
    }
    QString text(const QString &name) const { return f.control<QLabel>(name)->text(); }
    // The lines of a label, or none while it is hidden.
    QStringList lines(const QString &name) const {
        const QLabel *label = f.control<QLabel>(name);
        return label->isVisible() ? label->text().split('\n') : QStringList();
    }
    // The marks over the 64 lamps as eight rows: '.' none, '+' on, '-' off, 'o' predicted,
    // 'v' right, 'm' missed, 'x' wrong.
    QStringList marks() const {
        QStringList rows;
        for (int y = 0; y < kBoardSide; ++y) {
            QString row;
            for (int x = 0; x < kBoardSide; ++x)
                row += markLetter(lamp(8 * y + x)->mark());
            rows << row;
        }
        return rows;
    }
    static QChar markLetter(CellMark mark) {
        switch (mark) {
            case CellMark::TurnedOn:
                return '+';
            case CellMark::TurnedOff:
                return '-';
            case CellMark::Predicted:
                return 'o';
            case CellMark::Right:
                return 'v';
            case CellMark::Missed:
                return 'm';
            case CellMark::Wrong:
                return 'x';
            case CellMark::None:
                break;
        }
        return '.';
    }

    WindowFixture f;
};

}  // namespace tavimo::test
