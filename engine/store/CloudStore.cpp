/*
 * Keeps a local key-value copy and exchanges it with a JSON file in a shared folder. SetString and
 * RemoveKey change values_ at once and note the change in pending_. Synchronize hands those
 * changes to a worker thread, where ExchangeWithFolder merges them into the file under a lock, and
 * the result comes back through Deliver on the main thread. The worker works on copies and leaves
 * the store's members alone, which is why they need no mutex. The alive_ token keeps results that
 * arrive late from touching a destroyed store.
 */
#include "engine/store/CloudStore.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// Folder file form: {"values": {"SAVE_DATA": "..."}}
struct Exchange {
    // Stays false on every early return, which makes Deliver put the sent changes back.
    bool ok = false;
    std::map<std::string, std::string, std::less<>> values;
};

// Holds an exclusive lock on the folder's lock file, so two games sharing the folder never
// interleave a read and a write.
class FolderLock {
public:
    // Creates the lock file if needed and waits until the lock is granted, however long another
    // holder keeps it. It is called on the worker thread, so the wait does not hold up a frame.
    explicit FolderLock(const std::filesystem::path& folder)
        : fd_(::open((folder / ".cloud-keyvalue.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0) {
                // A signal can interrupt the wait, which is then simply tried again; another error
                // gives the lock up, and held() tells the caller.
                if (errno != EINTR) {
                    ::close(fd_);
                    fd_ = -1;
                    break;
                }
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    // A copy would close the same descriptor a second time.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

using ChangeList = std::map<std::string, std::optional<std::string>, std::less<>>;

// Reads the file, applies the changes and writes the result back, all under one lock. With A=1 and
// B=2 in the folder, sending A=5 and a removal of B leaves A=5 in the file and in the returned
// values.
Exchange ExchangeWithFolder(const std::filesystem::path& folder, const ChangeList& changes) {
    Exchange result;
    std::error_code ec;
    if (!EnsureFolder(folder, &ec)) {
        Log::Error("cloud folder {} not reachable: {}", folder.string(), ec.message());
        return result;
    }
    FolderLock lock(folder);
    if (!lock.held()) {
        Log::Error("cloud folder {} cannot be locked", folder.string());
        return result;
    }
    const auto file = folder / CloudStore::FileName;
    // A missing file is an empty cloud, as on the first synchronisation, and not an error.
    if (std::filesystem::exists(file, ec)) {
        const auto text = ReadFileText(file);
        try {
            if (!text) throw std::runtime_error("cannot be read");
            const auto doc = nlohmann::json::parse(*text);
            for (const auto& [key, v] : doc.at("values").items()) result.values[key] = v.get<std::string>();
        } catch (const std::exception& e) {
            // Another device's data: reported, never overwritten by ours.
            Log::Error("cloud file {} not readable: {}", file.string(), e.what());
            return result;
        }
    }
    // With nothing to send the file is only read.
    if (!changes.empty()) {
        for (const auto& [key, v] : changes) {
            if (v) result.values[key] = *v;
            else result.values.erase(key);
        }
        nlohmann::json values = nlohmann::json::object();
        for (const auto& [key, v] : result.values) values[key] = v;
        const nlohmann::json doc = {{"values", std::move(values)}};
        if (!WriteFileAtomic(file, doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &ec)) {
            Log::Error("cloud file {} not written: {}", file.string(), ec.message());
            return result;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace

// One thread serves the store's synchronisations in the order they were asked for, so their
// results arrive in that order too.
struct CloudStore::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    // Declared last so that the mutex, the condition variable, the queue and the flag exist before
    // the thread starts using them.
    std::thread thread;

    Worker() : thread([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Blocks until the remaining jobs are done, including a wait for the folder lock.
        thread.join();
    }
    void Push(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Jobs already asked for still run when stopping: they carry local changes.
                if (jobs.empty()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Run without the lock, so Push does not wait for an exchange under way.
            job();
        }
    }
};

CloudStore& CloudStore::Instance() {
    static CloudStore store;
    return store;
}

CloudStore::CloudStore() = default;
CloudStore::CloudStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

CloudStore::~CloudStore() {
    // Dropped before the worker is joined: reports posted by the last jobs, and those already
    // queued, find the token expired and do not touch the store.
    alive_.reset();
    worker_.reset();
}

// Counts from the next Synchronize; an exchange already queued keeps the folder it was given.
void CloudStore::SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

void CloudStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    // One change is kept per key, the latest: a key set and then removed before synchronising
    // sends only the removal.
    pending_[std::string(key)] = std::string(value);
}

std::optional<std::string> CloudStore::GetString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void CloudStore::RemoveKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // Noted even if the key is unknown here, since the folder may hold it.
    pending_[std::string(key)] = std::nullopt;
}

// A synchronisation already under way is not cancelled, so its result can fill the values again.
void CloudStore::ResetLocal() {
    values_.clear();
    pending_.clear();
}

void CloudStore::Synchronize(std::function<void(bool)> completion) {
    ++inFlight_;
    // The count stays raised, the completion is dropped and the local changes stay pending.
    if (behaviour_ == Behaviour::NeverAnswer) return;
    const std::weak_ptr<int> alive = alive_;
    if (behaviour_ == Behaviour::Fail || !IsAvailable()) {
        // Posted rather than delivered here, so the caller gets its answer after this call has
        // returned, as with a real exchange. pending_ is left untouched.
        MainThread::Post([this, alive, completion = std::move(completion)] {
            if (!alive.expired()) Deliver(false, {}, {}, completion);
        });
        return;
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    // Taking pending_ out leaves it empty, so changes made while the exchange runs gather
    // separately and go with the next one.
    worker_->Push([this, alive, folder = folder_, sent = std::exchange(pending_, {}),
                   completion = std::move(completion)]() mutable {
        auto exchange = std::make_shared<Exchange>(ExchangeWithFolder(folder, sent));
        // Only the main thread touches the store itself.
        MainThread::Post([this, alive, exchange, sent = std::move(sent), completion = std::move(completion)]() mutable {
            if (!alive.expired()) Deliver(exchange->ok, exchange->values, std::move(sent), completion);
        });
    });
}

void CloudStore::Deliver(bool success, const Values& remote, Changes sent,
                         const std::function<void(bool)>& completion) {
    // Lowered first, so the completion and the event's handlers no longer count this
    // synchronisation.
    --inFlight_;
    if (success) {
        // Replaces the local copy as a whole, so keys that another device removed disappear here
        // too. If X=1 was sent and X was set to 2 meanwhile, the folder's 1 is covered by the
        // pending 2 just below. After a failure, try_emplace likewise keeps the 2.
        values_ = remote;
        // Changes made while the exchange ran are newer than what the folder held.
        for (const auto& [key, v] : pending_) {
            if (v) values_[key] = *v;
            else values_.erase(key);
        }
    } else {
        // The changes did not reach the folder: they go with the next synchronisation,
        // unless changed again meanwhile.
        for (auto& [key, v] : sent) pending_.try_emplace(key, std::move(v));
    }
    if (completion) completion(success);
    SynchronizeCompleted.Raise(success);
}

}  // namespace engine
