#include "model/transforms.h"

namespace tavimo {

namespace {

// Where the cell that lands on (x, y) of a side x side square comes from.
struct Source {
    int x;
    int y;
};

Source sourceOf(Transform transform, int x, int y, int side) {
    const int last = side - 1;
    switch (transform) {
        case Transform::ShiftUp:
            return {x, (y + 1) % side};
        case Transform::ShiftDown:
            return {x, (y + last) % side};
        case Transform::ShiftLeft:
            return {(x + 1) % side, y};
        case Transform::ShiftRight:
            return {(x + last) % side, y};
        case Transform::TurnRight:
            return {y, last - x};
        case Transform::TurnLeft:
            return {last - y, x};
        case Transform::MirrorLeftRight:
            return {last - x, y};
        case Transform::MirrorTopBottom:
            break;
    }
    return {x, last - y};
}

// Square is Board or Pattern: a side x side table read and written as square(x, y).
template <int side, typename Square>
Square moved(const Square &square, Transform transform) {
    Square result;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Source from = sourceOf(transform, x, y, side);
            result(x, y) = square(from.x, from.y);
        }
    return result;
}

}  // namespace

Transform inverse(Transform transform) {
    switch (transform) {
        case Transform::ShiftUp:
            return Transform::ShiftDown;
        case Transform::ShiftDown:
            return Transform::ShiftUp;
        case Transform::ShiftLeft:
            return Transform::ShiftRight;
        case Transform::ShiftRight:
            return Transform::ShiftLeft;
        case Transform::TurnRight:
            return Transform::TurnLeft;
        case Transform::TurnLeft:
            return Transform::TurnRight;
        case Transform::MirrorLeftRight:
        case Transform::MirrorTopBottom:
            break;
    }
    return transform;  // a mirror undoes itself
}

Board transformed(const Board &board, Transform transform) {
    return moved<kBoardSide>(board, transform);
}

Pattern transformed(const Pattern &pattern, Transform transform) {
    return moved<kPatternSide>(pattern, transform);
}

}  // namespace tavimo
