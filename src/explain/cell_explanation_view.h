#pragma once
// The part of the panel "説明" that explains one lamp: the lamp as "(x, y)", its neighbourhood
// drawn as lamps, what the next step will do to it and why ("次の一手": the pages applied in
// turn with the value after each, or in life mode the neighbours and the outcome), and, while
// the board is what the last trial step made, what that step did to it, with the values drawn
// at random ("前の一手"). It follows the document, the last step and the lamp chosen at once.

#include <QWidget>

#include "controls/cell_pictures.h"
#include "explain/cell_chooser.h"
#include "model/document.h"
#include "trial/last_step.h"

class QLabel;
class QPushButton;

namespace tavimo {

class NeighbourhoodView;

class CellExplanationView final : public QWidget {
    Q_OBJECT

public:
    // Explains the lamp that chooser chose, in document, with lastStep; draws with pictures.
    CellExplanationView(Document &document, const LastStep &lastStep, CellChooser &chooser,
                        const CellPictures &pictures, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    // Shows the explanation of the lamp chosen, when the view can be seen.
    void refresh();

    Document &document_;
    const LastStep &lastStep_;
    CellChooser &chooser_;
    QLabel *cellTitle_ = nullptr;
    QPushButton *letGo_ = nullptr;
    QLabel *hint_ = nullptr;
    NeighbourhoodView *neighbourhood_ = nullptr;
    QLabel *legend_ = nullptr;
    QLabel *nextHeading_ = nullptr;
    QLabel *nextLines_ = nullptr;
    QLabel *lastHeading_ = nullptr;
    QLabel *lastLines_ = nullptr;
};

}  // namespace tavimo
