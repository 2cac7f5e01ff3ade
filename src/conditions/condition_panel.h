#pragma once
// The frame "条件" (Frame2): one condition page at a time, with its 3x3 pattern, its action
// and the page buttons (also Ctrl+PgUp and Ctrl+PgDn). Clicks and strokes dragged over the
// pattern become edits of the document, or moves to another page; the page is redrawn from the
// document's announcements only. The frame rests in life mode.

#include <QGroupBox>
#include <array>

#include "controls/cell_pictures.h"
#include "model/document.h"
#include "model/random_source.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace tavimo {

class CellStroke;

class ConditionPanel final : public QGroupBox {
    Q_OBJECT

public:
    ConditionPanel(Document &document, const CellPictures &pictures, RandomSource &random,
                   QWidget *parent);

protected:
    // Words the panel anew on a change of the application's language.
    void changeEvent(QEvent *event) override;

private:
    // The title, captions, tooltips and names of the controls, in the application's language.
    void retranslate();
    // The page display: the page indicator, the nine pattern cells and the action option of
    // the page shown.
    void showPage();
    // Redraws pattern cell k (0..8) of the page shown: off, on, or any for other values.
    void showPatternCell(int k);
    // Usable in normal mode only.
    void showMode(Mode mode);

    // The name of a pattern cell's edit, a click's or a stroke's.
    static QString cyclePatternCellName();
    void cyclePatternCellOf(int k);
    void drawPageAtRandom();
    void fillPattern(const QString &name, Value value);
    void goToNextPage();
    void goToPreviousPage();
    void chooseAction(Action action);

    Document &document_;
    const CellPictures &pictures_;
    RandomSource &random_;
    std::array<QPushButton *, kPatternCells> cells_{};
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *randomPage_ = nullptr;
    std::array<QPushButton *, 3> fillButtons_{};  // Command8..Command10
    QLineEdit *pageIndicator_ = nullptr;
    QButtonGroup *actionOptions_ = nullptr;
    CellStroke *stroke_ = nullptr;
};

}  // namespace tavimo
