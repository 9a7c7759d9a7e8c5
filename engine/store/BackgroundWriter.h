#pragma once
// Writes files on a thread of its own, so a save's disk work (the write and the flushes
// that make it survive a power cut) never holds up a frame. Each file is written whole
// through WriteFileAtomic, in the order the writes were queued; a kill in the middle
// leaves the file as it was before. What a write reports back runs on the main thread,
// from the queue the scene drains at the start of a frame.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class BackgroundWriter {
public:
    BackgroundWriter() = default;
    // Writes what is still queued before it goes: nothing queued is lost.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // done(written) is posted to the main thread once the file is on disk or the write
    // failed.
    void Write(std::filesystem::path path, std::string bytes, std::function<void(bool)> done);
    // The same, with the bytes made on the writer's thread, just before they are written:
    // for text whose making is itself too slow for a frame. `make` must touch nothing the
    // main thread uses; a make that throws counts as a failed write.
    void Write(std::filesystem::path path, std::function<std::string()> make, std::function<void(bool)> done);
    // Blocks until every queued write has finished (their reports still come through the
    // main thread's queue).
    void Wait();
    // Queued or being written.
    bool Busy() const;

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        std::function<std::string()> make;
        std::function<void(bool)> done;
    };
    void Queue(Job job);
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool writing_ = false, stop_ = false;
    std::thread thread_;
};

}  // namespace engine
