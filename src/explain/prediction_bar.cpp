#include "explain/prediction_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tavimo {

PredictionBar::PredictionBar(Prediction &prediction, QWidget *parent)
    : QWidget(parent), prediction_(prediction) {
    setObjectName(QStringLiteral("predictionBar"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("predictionMessage"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message_->setFocusPolicy(Qt::StrongFocus);
    check_ = new QPushButton(this);
    check_->setObjectName(QStringLiteral("checkPrediction"));
    connect(check_, &QPushButton::clicked, &prediction_, &Prediction::check);
    again_ = new QPushButton(this);
    again_->setObjectName(QStringLiteral("predictAgain"));
    connect(again_, &QPushButton::clicked, &prediction_, &Prediction::start);
    leave_ = new QPushButton(this);
    leave_->setObjectName(QStringLiteral("leavePrediction"));
    connect(leave_, &QPushButton::clicked, &prediction_, &Prediction::leave);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(message_, 1);
    layout->addWidget(check_);
    layout->addWidget(again_);
    layout->addWidget(leave_);

    connect(&prediction_, &Prediction::phaseChanged, this, &PredictionBar::showPhase);
    connect(&prediction_, &Prediction::marksChanged, this, &PredictionBar::showPhase);
    retranslate();
}

void PredictionBar::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void PredictionBar::retranslate() {
    check_->setText(tr("答え合わせ"));
    check_->setToolTip(tr("一手動かして、予想と比べます"));
    again_->setText(tr("もう一度予想する"));
    again_->setToolTip(tr("今の盤面から次の一手を予想します"));
    leave_->setText(tr("やめる"));
    leave_->setToolTip(tr("動かさずに予想をやめます (Esc)"));
    showPhase();
}

void PredictionBar::showPhase() {
    const bool scored = prediction_.phase() == Prediction::Phase::Scored;
    check_->setVisible(!scored);
    again_->setVisible(scored);
    if (scored)
        message_->setText(tr("64 マス中 %1 マス正解").arg(prediction_.score().rightCount()) +
                          QLatin1Char('\n') +
                          tr("✓ 予想どおり　○ 見落とし（点いたのに予想しなかった）　"
                             "× まちがい（予想したのに消えている）"));
    else
        message_->setText(
            tr("次の一手のあとで点いていると思うマスをクリックして印を付けてください"
               "（盤面は変わりません）。"));
}

}  // namespace tavimo
