#include "trial/cycle_answer_text.h"

#include <QCoreApplication>

namespace tavimo {

namespace {

struct CycleAnswerText {
    Q_DECLARE_TR_FUNCTIONS(CycleAnswerText)
};

}  // namespace

QString settledText(std::int64_t fromStep) {
    return CycleAnswerText::tr("%1 手目から変わりません").arg(fromStep);
}

QString cycleAnswerText(const CycleAnswer &answer) {
    switch (answer.kind) {
        case CycleAnswer::Kind::Repeats:
            if (answer.period == 1)
                return settledText(answer.start);
            return CycleAnswerText::tr("%1 手目から %2 手ごとにくり返します")
                .arg(answer.start)
                .arg(answer.period);
        case CycleAnswer::Kind::Random:
            return CycleAnswerText::tr("ランダムの動作があるので周期は決まりません");
        case CycleAnswer::Kind::NoRepeat:
            return CycleAnswerText::tr("%1 手以内にはくり返しません").arg(kCycleSearchLimit);
        case CycleAnswer::Kind::Cancelled:
            break;
    }
    return CycleAnswerText::tr("周期を調べるのを中止しました");
}

}  // namespace tavimo
