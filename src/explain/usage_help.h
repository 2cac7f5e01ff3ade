#pragma once
// The short help "使い方": in a few lines and one picture, what a condition's pattern and "*"
// mean, that the board closes into a ring at its edges, and that later pages win.

#include <QDialog>

#include "controls/cell_pictures.h"

class QLabel;
class QDialogButtonBox;

namespace tavimo {

class UsageHelp final : public QDialog {
    Q_OBJECT

public:
    // The help, its picture drawn with pictures; shown as a window of its own.
    UsageHelp(const CellPictures &pictures, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *picture_ = nullptr;
    QLabel *text_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
};

// The picture of the help: a pattern with on, off and "*" cells beside the board, on which the
// neighbourhood of the top-left lamp reaches round to the opposite edges.
QPixmap usagePicture(const CellPictures &pictures);

}  // namespace tavimo
