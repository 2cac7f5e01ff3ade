#pragma once
// Fixtures of the trial run tests: condition pages written as text, a random source that
// logs its calls, and boards used by several tests.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "model/project.h"
#include "model/random_source.h"
#include "support/board_text.h"
#include "support/fixed_random.h"
#include "trial/trial_step.h"

namespace tavimo::test {

// One condition page of a test: slot, pattern (nine characters, top row first: '#' on,
// '.' off, '*' any) and action.
struct TestPage {
    int page = 1;
    QString pattern;
    Action action = Action::Nothing;
};

// The pattern written as nine characters, top row first.
inline Pattern patternFrom(const QString &text) {
    Pattern pattern;
    for (int k = 0; k < kPatternCells; ++k) {
        const QChar ch = text[k];
        pattern.at(k) = ch == QLatin1Char('#')   ? kPatternOn
                        : ch == QLatin1Char('.') ? kPatternOff
                                                 : kPatternAny;
    }
    return pattern;
}

// A normal-mode project holding pages and board; every other slot does nothing.
inline Project normalProject(const QList<TestPage> &pages, const QStringList &board) {
    Project project;
    for (const TestPage &entry : pages) {
        project.conditions.patterns[entry.page] = patternFrom(entry.pattern);
        project.conditions.actions[entry.page] = entry.action;
    }
    project.board = boardFrom(board);
    return project;
}

// The project's board one step on.
inline void step(Project &project, RandomSource &random) {
    project.board = stepBoard(project.board, project.mode, project.conditions, random);
}

// Records every reseed as 'r' and every draw as 'd', handing out fixed draws.
class LoggingRandom final : public RandomSource {
public:
    explicit LoggingRandom(std::vector<double> draws) : inner_(std::move(draws)) {}
    void reseed() override {
        log += QLatin1Char('r');
        inner_.reseed();
    }
    double next() override {
        log += QLatin1Char('d');
        return inner_.next();
    }

    QString log;

private:
    FixedRandom inner_;
};

inline const QString kAny = QStringLiteral("*********");
inline const QString kCentreOn = QStringLiteral("****#****");
inline const QString kCentreOff = QStringLiteral("****.****");

inline const QStringList kAllOff{"........", "........", "........", "........",
                                 "........", "........", "........", "........"};
inline const QStringList kAllOn{"########", "########", "########", "########",
                                "########", "########", "########", "########"};
inline const QStringList kMixed{"#......#", ".#......", "..##....", "........",
                                "....#...", "........", "......#.", "#......#"};
inline const QStringList kMixedInverted{".######.", "#.######", "##..####", "########",
                                        "####.###", "########", "######.#", ".######."};

inline const QStringList kGlider{".#......", "..#.....", "###.....", "........",
                                 "........", "........", "........", "........"};

}  // namespace tavimo::test

Q_DECLARE_METATYPE(tavimo::test::TestPage)
