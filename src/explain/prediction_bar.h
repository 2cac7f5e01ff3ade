#pragma once
// The bar of a prediction under way: what to do, or the score ("64 マス中 n マス正解") with what
// the three marks mean; "答え合わせ", "もう一度予想する" and "やめる" (Escape).

#include <QWidget>

#include "explain/prediction.h"

class QLabel;
class QPushButton;

namespace tavimo {

class PredictionBar final : public QWidget {
    Q_OBJECT

public:
    // Shows the phase of prediction, and works it by its buttons.
    PredictionBar(Prediction &prediction, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showPhase();

    Prediction &prediction_;
    QLabel *message_ = nullptr;
    QPushButton *check_ = nullptr;
    QPushButton *again_ = nullptr;
    QPushButton *leave_ = nullptr;
};

}  // namespace tavimo
