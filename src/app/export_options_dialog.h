#pragma once
// The options of an export, asked after its file: the scale of a PNG or a GIF (1x is the
// window's own size, 33 pixels a lamp), the steps of a GIF or one whole loop when the cycle
// finder knows one (with the run's speed shown, which sets the frames' time), and the bit order
// of a C header. Only the options of the type asked about are shown.

#include <QDialog>

#include "app/pattern_dialogs.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace tavimo {

class ExportOptionsDialog final : public QDialog {
    Q_OBJECT

public:
    // Shows start's options for offer's type.
    ExportOptionsDialog(const ExportOffer &offer, const ExportOptions &start,
                        QWidget *parent = nullptr);

    // The options as the dialog shows them now.
    ExportOptions options() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    ExportOffer offer_;
    ExportOptions start_;
    QFormLayout *form_ = nullptr;
    QComboBox *scale_ = nullptr;
    QSpinBox *steps_ = nullptr;
    QCheckBox *wholeLoop_ = nullptr;
    QLabel *speed_ = nullptr;
    QRadioButton *bit7_ = nullptr;
    QRadioButton *bit0_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
};

}  // namespace tavimo
