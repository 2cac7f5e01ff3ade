#include "app/export_job.h"

#include "model/random_source.h"
#include "trial/run_recording.h"

namespace tavimo {

namespace {

constexpr int kProgressStep = 5;  // thousandths of the work between two reports

}  // namespace

ExportJob::ExportJob(BoardExport board, int steps, std::uint64_t seed, QObject *parent)
    : QObject(parent), board_(std::move(board)), steps_(steps), seed_(seed) {}

ExportJob::~ExportJob() {
    if (thread_) {
        cancel();
        thread_->wait();
    }
}

void ExportJob::start() {
    thread_.reset(QThread::create([this] { work(); }));
    // The thread's end is told here, on the job's own thread, where the results are read.
    connect(thread_.get(), &QThread::finished, this, [this] {
        const bool cancelled = cancelled_ && bytes_.isEmpty();
        emit finished(bytes_, QString::fromStdString(error_), cancelled);
    });
    thread_->start();
}

void ExportJob::work() {
    SeededRandomSource random(seed_);
    board_.run = recordRun(board_.project, steps_, random).boards;
    bytes_ =
        exportBytes(board_, &error_, [this](int done, int frames) { return report(done, frames); });
}

bool ExportJob::report(int done, int frames) {
    const int share = frames > 0 ? static_cast<int>(1000LL * done / frames) : 0;
    if (share >= lastShare_ + kProgressStep) {
        lastShare_ = share;
        emit progressed(done, frames);
    }
    return !cancelled_;
}

}  // namespace tavimo
