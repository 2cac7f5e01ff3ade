#include "trial/explanation_text.h"

#include <QCoreApplication>

namespace tavimo {

namespace {

struct ExplanationText {
    Q_DECLARE_TR_FUNCTIONS(ExplanationText)
};

// A page applied to a cell, with the value after it or what decides that value.
QString appliedPageText(const AppliedPage &applied) {
    const QString action = actionText(applied.action);
    if (applied.action == Action::Random) {
        if (applied.after)
            return ExplanationText::tr("ページ %1 %2 → %3（ランダムに決まった値）")
                .arg(applied.page)
                .arg(action)
                .arg(*applied.after);
        return ExplanationText::tr("ページ %1 %2 → 0 か 1（ランダムに決まる）")
            .arg(applied.page)
            .arg(action);
    }
    if (!applied.after)
        return ExplanationText::tr("ページ %1 %2 → 0 か 1").arg(applied.page).arg(action);
    return ExplanationText::tr("ページ %1 %2 → %3")
        .arg(applied.page)
        .arg(action)
        .arg(*applied.after);
}

QString lifeText(const CellExplanation &cell) {
    switch (cell.outcome) {
        case LifeOutcome::Born:
            return ExplanationText::tr("となりは %1 個 → 生まれる").arg(cell.neighbours);
        case LifeOutcome::Survives:
            return ExplanationText::tr("となりは %1 個 → 生き残る").arg(cell.neighbours);
        case LifeOutcome::Dies:
            return ExplanationText::tr("となりは %1 個 → 消える").arg(cell.neighbours);
        case LifeOutcome::StaysOff:
            break;
    }
    return ExplanationText::tr("となりは %1 個 → そのまま").arg(cell.neighbours);
}

}  // namespace

QString actionText(Action action) {
    switch (action) {
        case Action::On:
            return ExplanationText::tr("ON(1)");
        case Action::Off:
            return ExplanationText::tr("OFF(0)");
        case Action::Invert:
            return ExplanationText::tr("反転");
        case Action::Random:
            return ExplanationText::tr("ランダム");
        case Action::Nothing:
            break;
    }
    return ExplanationText::tr("何もしない");
}

QStringList cellExplanationLines(const StepExplanation &explanation, int x, int y) {
    const CellExplanation &cell = explanation(x, y);
    if (explanation.mode == Mode::Life)
        return {lifeText(cell)};
    QStringList lines;
    for (const AppliedPage &applied : cell.pages())
        lines << appliedPageText(applied);
    if (lines.isEmpty())
        lines << ExplanationText::tr("一致する条件はありません（そのまま）");
    lines << (cell.next ? ExplanationText::tr("次は %1").arg(*cell.next)
                        : ExplanationText::tr("次は 0 か 1（ランダムに決まる）"));
    return lines;
}

QString pageMatchesText(const ConditionCheck::PageCount &count) {
    return ExplanationText::tr("ページ %1: 512 通りの近所のうち %2 通りに一致")
        .arg(count.page)
        .arg(count.matches);
}

QString findingText(const ConditionFinding &finding) {
    switch (finding.kind) {
        case ConditionFinding::Kind::NoEffect:
            break;
        case ConditionFinding::Kind::Same:
            return ExplanationText::tr("ページ %1 と %2 は同じ条件です")
                .arg(finding.page)
                .arg(finding.other);
        case ConditionFinding::Kind::Cancel:
            return ExplanationText::tr("ページ %1 と %2 は打ち消し合います")
                .arg(finding.page)
                .arg(finding.other);
    }
    return ExplanationText::tr("ページ %1 を外しても結果は変わりません").arg(finding.page);
}

QString unmatchedText(int count) {
    return ExplanationText::tr("%1 通りの近所はどのページにも一致しません（そのまま）").arg(count);
}

QString lampChangesText(const LampChanges &changes) {
    return ExplanationText::tr("点灯 +%1 / 消灯 -%2")
        .arg(changes.turnedOnCount())
        .arg(changes.turnedOffCount());
}

}  // namespace tavimo
