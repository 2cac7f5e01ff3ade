#pragma once
// The frame "条件": one condition page at a time, its 3x3 pattern, its action and the
// page buttons. `stateled` redraws one pattern cell; `showPage` is the page display.

#include <QGroupBox>
#include <array>

#include "app/cell_pictures.h"
#include "app/editor_state.h"
#include "app/random_source.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace tavimo {

class ConditionPanel final : public QGroupBox {
    Q_OBJECT

public:
    ConditionPanel(EditorState &state, const CellPictures &pictures, RandomSource &random,
                   QWidget *parent);

    // Redraws pattern cell k (0..8) of the current page: off, on, or any for other values.
    void stateled(int k);
    // Page display: the page indicator, the nine pattern cells, and the action option of
    // the current page chosen as if clicked.
    void showPage();
    // Chooses action option i from the program; its handler runs as for a click.
    void chooseAction(int i);

private:
    void command6Click(int k);  // cycle one pattern cell
    void command7Click();       // random pattern and action
    void fill(Value value);     // the three fill buttons
    void command11Click();      // next page
    void command12Click();      // previous page
    void option3Click(int i);   // the page's action
    void stateledAll();

    EditorState &state_;
    const CellPictures &pictures_;
    RandomSource &random_;
    std::array<QPushButton *, kPatternCells> cells_{};
    QLineEdit *text2_ = nullptr;
    QButtonGroup *option3_ = nullptr;
};

}  // namespace tavimo
