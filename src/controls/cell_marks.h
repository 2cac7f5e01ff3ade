#pragma once
// Marks drawn over a cell's picture, apart from the picture itself: what the last step did to a
// lamp, and how a prediction of the step fared. Each kind has a shape of its own, so that it
// reads without its colour, and is drawn on a black rim inside a white one, so that it stands
// out over any picture and under any palette.

class QPainter;
class QRect;

namespace tavimo {

enum class CellMark {
    None,
    TurnedOn,   // the last step switched the lamp on: "+" in a corner badge
    TurnedOff,  // the last step switched the lamp off: "-" in a corner badge
    Predicted,  // predicted to be on after the next step: a dot in the middle
    Right,      // predicted as it came: a tick in a corner badge
    Missed,     // came on, not predicted: a ring in a corner badge
    Wrong,      // predicted on, stayed off: a cross in a corner badge
};

// Draws mark over a cell whose button covers cell (pixels). The corner badges keep inside the
// band that the focus ring takes along the edge.
void paintCellMark(QPainter &painter, const QRect &cell, CellMark mark);

}  // namespace tavimo
