#include "app/export_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace tavimo {

namespace {

void setLabel(QFormLayout *form, QWidget *field, const QString &text) {
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(field)))
        label->setText(text);
}

}  // namespace

ExportOptionsDialog::ExportOptionsDialog(const ExportOffer &offer, const ExportOptions &start,
                                         QWidget *parent)
    : QDialog(parent), offer_(offer), start_(start) {
    setObjectName(QStringLiteral("exportOptions"));
    auto *layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
    const ExportFormat format = offer.format;
    if (format == ExportFormat::Png || format == ExportFormat::Gif) {
        scale_ = new QComboBox(this);
        scale_->setObjectName(QStringLiteral("scale"));
        for (int scale = 1; scale <= kLargestPictureScale; ++scale)
            scale_->addItem(QString(), scale);
        scale_->setCurrentIndex(std::clamp(start.scale, 1, kLargestPictureScale) - 1);
        form_->addRow(QString(), scale_);
    }
    if (format == ExportFormat::Gif) {
        steps_ = new QSpinBox(this);
        steps_->setObjectName(QStringLiteral("steps"));
        steps_->setRange(1, kMostRecordedSteps);
        steps_->setValue(start.steps);
        form_->addRow(QString(), steps_);
        wholeLoop_ = new QCheckBox(this);
        wholeLoop_->setObjectName(QStringLiteral("wholeLoop"));
        wholeLoop_->setEnabled(offer.wholeLoopSteps >= 0);
        wholeLoop_->setChecked(start.wholeLoop && offer.wholeLoopSteps >= 0);
        connect(wholeLoop_, &QCheckBox::toggled, steps_, &QSpinBox::setDisabled);
        steps_->setDisabled(wholeLoop_->isChecked());
        form_->addRow(QString(), wholeLoop_);
        speed_ = new QLabel(this);
        speed_->setObjectName(QStringLiteral("speed"));
        form_->addRow(QString(), speed_);
    }
    if (format == ExportFormat::CHeader) {
        bit7_ = new QRadioButton(this);
        bit7_->setObjectName(QStringLiteral("bit7"));
        bit0_ = new QRadioButton(this);
        bit0_->setObjectName(QStringLiteral("bit0"));
        (start.bitOrder == RowBitOrder::LeftmostInBit0 ? bit0_ : bit7_)->setChecked(true);
        form_->addRow(QString(), bit7_);
        form_->addRow(QString(), bit0_);
    }
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    retranslate();
}

ExportOptions ExportOptionsDialog::options() const {
    ExportOptions options = start_;
    if (scale_ != nullptr)
        options.scale = scale_->currentData().toInt();
    if (steps_ != nullptr) {
        options.steps = steps_->value();
        options.wholeLoop = wholeLoop_->isChecked();
    }
    if (bit7_ != nullptr)
        options.bitOrder =
            bit0_->isChecked() ? RowBitOrder::LeftmostInBit0 : RowBitOrder::LeftmostInBit7;
    return options;
}

void ExportOptionsDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ExportOptionsDialog::retranslate() {
    setWindowTitle(tr("書き出しの設定"));
    if (scale_ != nullptr) {
        setLabel(form_, scale_, tr("大きさ(&S):"));
        for (int i = 0; i < scale_->count(); ++i) {
            const int scale = scale_->itemData(i).toInt();
            scale_->setItemText(
                i, tr("%1×（ランプ 1 つ %2 ピクセル）").arg(scale).arg(kLampPitch * scale));
        }
    }
    if (steps_ != nullptr) {
        setLabel(form_, steps_, tr("手数(&N):"));
        steps_->setSuffix(tr(" 手"));
        wholeLoop_->setText(offer_.wholeLoopSteps >= 0
                                ? tr("一周分(&W)（%1 手）").arg(offer_.wholeLoopSteps)
                                : tr("一周分(&W)（くり返しが見つかりません）"));
        speed_->setText(tr("1 コマは 1 手の時間です：%1 手/秒（実行 › 速度）").arg(offer_.speed));
    }
    if (bit7_ != nullptr) {
        setLabel(form_, bit7_, tr("行のビット:"));
        bit7_->setText(tr("ビット 7 が左端の列(&7)"));
        bit0_->setText(tr("ビット 0 が左端の列(&0)"));
    }
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("書き出す"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
}

}  // namespace tavimo
