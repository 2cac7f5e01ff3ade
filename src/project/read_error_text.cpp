#include "project/read_error_text.h"

#include <QCoreApplication>

namespace tavimo {

namespace {

struct ReadErrorText {
    Q_DECLARE_TR_FUNCTIONS(ReadErrorText)
};

// The name the user knows a field by.
QString fieldName(ProjectField field) {
    switch (field) {
        case ProjectField::Mode:
            return ReadErrorText::tr("モード");
        case ProjectField::PageCount:
            return ReadErrorText::tr("ページ数");
        case ProjectField::PatternCell:
            return ReadErrorText::tr("パターンのマス");
        case ProjectField::Action:
            break;
    }
    return ReadErrorText::tr("動作");
}

}  // namespace

QString readErrorText(const ProjectReadError &error) {
    const int line = error.line;
    const int position = error.position;
    switch (error.problem) {
        case ProjectProblem::EndedEarly:
            return ReadErrorText::tr(
                       "ファイルが途中で終わっています（%1行目の%2番目の値がありません）")
                .arg(line)
                .arg(position);
        case ProjectProblem::EmptyField:
            return ReadErrorText::tr("%1行目の%2番目の値が空です").arg(line).arg(position);
        case ProjectProblem::NotANumber:
            return ReadErrorText::tr("%1行目の%2番目の値が整数ではありません")
                .arg(line)
                .arg(position);
        case ProjectProblem::TooLarge:
            return ReadErrorText::tr("%1行目の%2番目の値が -32768〜32767 の範囲を超えています")
                .arg(line)
                .arg(position);
        case ProjectProblem::OutOfLimits:
            break;
    }
    return ReadErrorText::tr("%1行目の%2番目の値 %3 は%4として使えません（%5〜%6）")
        .arg(line)
        .arg(position)
        .arg(error.value)
        .arg(fieldName(error.field))
        .arg(error.low)
        .arg(error.high);
}

}  // namespace tavimo
