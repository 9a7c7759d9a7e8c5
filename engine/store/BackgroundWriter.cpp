/*
 * Runs file writes one at a time on a single thread that the first queued job starts. Both Write
 * forms end in Queue, which passes a Job to Run under mutex_, and Run posts each outcome to the
 * main thread. wake_ signals new work or stopping; idle_ tells Wait that nothing is left.
 */
#include "engine/store/BackgroundWriter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Files.h"

namespace engine {

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The thread is joinable only if something was queued at some time.
    if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Write(std::filesystem::path path, std::string bytes, std::function<void(bool)> done) {
    Queue({std::move(path), std::move(bytes), nullptr, std::move(done)});
}

void BackgroundWriter::Write(std::filesystem::path path, std::function<std::string()> make,
                             std::function<void(bool)> done) {
    Queue({std::move(path), {}, std::move(make), std::move(done)});
}

void BackgroundWriter::Queue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Checked and started under the lock, so two callers queuing at once cannot both start a
        // thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

bool BackgroundWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return !jobs_.empty() || writing_;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        // Stopping still writes what is queued.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Covers the time when the job has left jobs_ but is not finished; without it Wait and
        // Busy would take the empty queue for the end of the work.
        writing_ = true;
        // Released during the slow part so callers can go on queuing.
        lock.unlock();
        std::error_code ec;
        std::string why;
        if (job.make) {
            try {
                job.bytes = job.make();
            } catch (const std::exception& e) { why = std::string("its content could not be made: ") + e.what(); }
            job.make = nullptr;
        }
        const bool written =
            why.empty() && EnsureFolder(job.path.parent_path(), &ec) && WriteFileAtomic(job.path, job.bytes, &ec);
        if (!written && why.empty()) why = ec.message();
        job.bytes = {};
        // The log belongs to the main thread, so the failure is told from there.
        MainThread::Post([done = std::move(job.done), written, path = job.path.string(), why = std::move(why)] {
            if (!written) Log::Error("{} not written: {}", path, why);
            if (done) done(written);
        });
        // Retaken only after the report is posted, so when Wait returns the reports are already in
        // the main thread's queue.
        lock.lock();
        writing_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
