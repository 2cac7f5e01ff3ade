#pragma once
// Boards written as eight strings of '.' (off) and '#' (on), top row first, for readable tests.

#include <QString>
#include <QStringList>

#include "model/board.h"

namespace tavimo::test {

// The board drawn by eight rows of eight characters, '#' on and anything else off.
inline Board boardFrom(const QStringList &rows) {
    Board board;
    for (int y = 0; y < kBoardSide && y < rows.size(); ++y)
        for (int x = 0; x < kBoardSide && x < rows[y].size(); ++x)
            board(x, y) = rows[y][x] == QLatin1Char('#') ? 1 : 0;
    return board;
}

// The board as eight strings: '.' off, '#' on (1), and the digit or '?' for other values.
inline QStringList boardText(const Board &board) {
    QStringList rows;
    for (int y = 0; y < kBoardSide; ++y) {
        QString row;
        for (int x = 0; x < kBoardSide; ++x) {
            const Value v = board(x, y);
            row += v == 0 ? QLatin1Char('.') : v == 1 ? QLatin1Char('#') : QLatin1Char('?');
        }
        rows << row;
    }
    return rows;
}

}  // namespace tavimo::test
