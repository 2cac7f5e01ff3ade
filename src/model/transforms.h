#pragma once
// Moving a whole board or a 3 x 3 pattern at once: shifted one cell on the torus (what leaves
// one edge comes back on the opposite one), turned a quarter, or mirrored. Cells keep their
// values; only their places change, and the same transform in the opposite direction takes
// each back exactly.

#include <array>

#include "model/board.h"
#include "model/conditions.h"

namespace tavimo {

enum class Transform {
    ShiftUp,
    ShiftDown,
    ShiftLeft,
    ShiftRight,
    TurnRight,        // a quarter turn clockwise: the top row becomes the right column
    TurnLeft,         // a quarter turn anticlockwise: the top row becomes the left column
    MirrorLeftRight,  // the left column and the right column change places
    MirrorTopBottom,  // the top row and the bottom row change places
};

// Every transform, in the order the menus list them.
inline constexpr std::array<Transform, 8> kTransforms = {
    Transform::ShiftUp,         Transform::ShiftDown,      Transform::ShiftLeft,
    Transform::ShiftRight,      Transform::TurnRight,      Transform::TurnLeft,
    Transform::MirrorLeftRight, Transform::MirrorTopBottom};

// The transform that takes transform's result back to where it came from.
Transform inverse(Transform transform);

// The board moved by transform on the 8 x 8 torus.
Board transformed(const Board &board, Transform transform);

// The pattern moved by transform. A shift wraps within the 3 x 3 cells, as the board wraps on
// its torus, so that no cell is lost and the opposite shift restores the pattern.
Pattern transformed(const Pattern &pattern, Transform transform);

}  // namespace tavimo
