#include "patterns/pattern_texts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavimo {

namespace {

struct PatternTexts {
    Q_DECLARE_TR_FUNCTIONS(PatternTexts)
};

QString fromUtf8(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What went wrong, without the place.
QString problemText(const PatternReadError &error) {
    const QString text = fromUtf8(error.text);
    switch (error.problem) {
        case PatternProblem::Empty:
            return PatternTexts::tr("模様がありません");
        case PatternProblem::MissingHeader:
            return PatternTexts::tr("最初に「%1」の行が必要です").arg(text);
        case PatternProblem::BadHeader:
            return PatternTexts::tr("見出しの行は「x = 幅, y = 高さ, rule = ルール」の形です");
        case PatternProblem::UnsupportedRule:
            return PatternTexts::tr(
                       "ルール %1 は使えません（使えるのはライフゲームの B3/S23 だけです）")
                .arg(text);
        case PatternProblem::UnsupportedFormat:
            return PatternTexts::tr("「%1」の形式は読めません").arg(text);
        case PatternProblem::BadCharacter:
            return PatternTexts::tr("「%1」は模様に使えない文字です").arg(text);
        case PatternProblem::MultiState:
            return PatternTexts::tr("状態「%1」は使えません（使えるのは ON と OFF だけです）")
                .arg(text);
        case PatternProblem::CountWithoutCell:
            return PatternTexts::tr("数のすぐ後に b、o、$ のどれかが必要です");
        case PatternProblem::BadNumber:
            return PatternTexts::tr("数 %1 は使えません").arg(text);
        case PatternProblem::BadCoordinates:
            return PatternTexts::tr("座標は「x y」の形の2つの整数です");
        case PatternProblem::TooLarge:
            break;
    }
    return {};
}

}  // namespace

QString patternReadErrorText(const PatternReadError &error) {
    if (error.problem == PatternProblem::TooLarge)
        return PatternTexts::tr("8x8 に収まりません（%1x%2）").arg(error.width).arg(error.height);
    return PatternTexts::tr("%1行目の%2文字目：%3")
        .arg(error.line)
        .arg(error.column)
        .arg(problemText(error));
}

QString transformName(Transform transform) {
    switch (transform) {
        case Transform::ShiftUp:
            return PatternTexts::tr("上へずらす");
        case Transform::ShiftDown:
            return PatternTexts::tr("下へずらす");
        case Transform::ShiftLeft:
            return PatternTexts::tr("左へずらす");
        case Transform::ShiftRight:
            return PatternTexts::tr("右へずらす");
        case Transform::TurnRight:
            return PatternTexts::tr("右へ回す");
        case Transform::TurnLeft:
            return PatternTexts::tr("左へ回す");
        case Transform::MirrorLeftRight:
            return PatternTexts::tr("左右反転");
        case Transform::MirrorTopBottom:
            break;
    }
    return PatternTexts::tr("上下反転");
}

QString patternTransformName(Transform transform) {
    switch (transform) {
        case Transform::ShiftUp:
            return PatternTexts::tr("条件を上へずらす");
        case Transform::ShiftDown:
            return PatternTexts::tr("条件を下へずらす");
        case Transform::ShiftLeft:
            return PatternTexts::tr("条件を左へずらす");
        case Transform::ShiftRight:
            return PatternTexts::tr("条件を右へずらす");
        case Transform::TurnRight:
            return PatternTexts::tr("条件を右へ回す");
        case Transform::TurnLeft:
            return PatternTexts::tr("条件を左へ回す");
        case Transform::MirrorLeftRight:
            return PatternTexts::tr("条件を左右反転");
        case Transform::MirrorTopBottom:
            break;
    }
    return PatternTexts::tr("条件を上下反転");
}

// The file's name and the problem are put in at once, so that a name holding "%2" stays as it is.
QString importFailureText(const QString &fileName, const QString &problem) {
    return PatternTexts::tr("「%1」を読み込めませんでした：%2")
        .arg(QFileInfo(fileName).fileName(), problem);
}

QString patternFileTooLargeText(qint64 limit) {
    return PatternTexts::tr("模様のファイルとしては大きすぎます（%1MB まで）")
        .arg(QString::number(double(limit) / (1024 * 1024), 'g', 3));
}

QString exportFailureText(const QString &fileName, const QString &problem) {
    return PatternTexts::tr("「%1」に書き出せませんでした：%2")
        .arg(QFileInfo(fileName).fileName(), problem);
}

QString gifFailureText(const QString &reason) {
    return PatternTexts::tr("GIF を作れませんでした（%1）").arg(reason);
}

QString gifTooLargeText(qint64 limit) {
    return PatternTexts::tr("%1MB を超えます。手数か倍率を減らしてください")
        .arg(limit / (1024 * 1024));
}

QString exportedText(const QString &fileName) {
    return PatternTexts::tr("「%1」に書き出しました").arg(QFileInfo(fileName).fileName());
}

}  // namespace tavimo
