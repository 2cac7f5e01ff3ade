#pragma once
// Making the bytes of an animated GIF on a thread of its own: the run is recorded and written
// there, so that a long one leaves the window responsive. It tells how far it has come, can be
// stopped at any frame, and is stopped and waited for when it is destroyed.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>

#include "patterns/board_export.h"

namespace tavimo {

class ExportJob final : public QObject {
    Q_OBJECT

public:
    // The bytes of board (a GIF) with the run of up to steps steps from its project's board,
    // random actions drawing from seed.
    ExportJob(BoardExport board, int steps, std::uint64_t seed, QObject *parent = nullptr);
    ~ExportJob() override;

    // Starts the work.
    void start();
    // Stops the work at the next frame; it then finishes as cancelled.
    void cancel() { cancelled_ = true; }

signals:
    // done of frames frames are written (not for every frame: a few hundred times at most).
    void progressed(int done, int frames);
    // The work has ended: the bytes, or empty bytes and giflib's reason, or cancelled.
    void finished(const QByteArray &bytes, const QString &error, bool cancelled);

private:
    void work();
    bool report(int done, int frames);

    BoardExport board_;
    int steps_ = 0;
    std::uint64_t seed_ = 0;
    std::atomic<bool> cancelled_ = false;
    int lastShare_ = -1;  // the last progress told, in thousandths (work thread only)
    QByteArray bytes_;    // written by the work thread, read once it has finished
    std::string error_;
    std::unique_ptr<QThread> thread_;
};

}  // namespace tavimo
