#pragma once
// One line per port while several ports are served at once. On a terminal each port's line
// shows its progress ("COM3 転送中… 12/36") and is redrawn in place; when a port is done, its
// outcome is printed for good above the lines still in progress. Elsewhere (a file, a pipe)
// only the outcome lines are written, each as its port ends.

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <cstdio>

namespace tavimo::cli {

class ProgressLines {
public:
    // Writes to stream; live: redraw progress in place (the stream is a terminal).
    ProgressLines(std::FILE *stream, bool live);

    // A new line for the port called label; its row.
    int add(const QString &label);
    // The port's progress: shown on a terminal, at most every few tens of milliseconds.
    void progress(int row, const QString &text);
    // The port's outcome: its line for good, now.
    void outcome(int row, const QString &text);

private:
    struct Row {
        QString label;
        QString text;
        bool done = false;
    };

    QString lineOf(const Row &row) const;
    void redraw(const QString &finished);

    std::FILE *stream_;
    bool live_;
    int width_ = 80;
    QList<Row> rows_;
    int shown_ = 0;  // progress lines on screen below the finished ones
    QElapsedTimer lastDrawn_;
};

}  // namespace tavimo::cli
