/*
 * Replaces files so that a crash leaves the old or the new content, and cleans up after writers
 * that died midway. WriteFileAtomic runs in a fixed order: write a temporary file, flush it, close
 * it, rename it over the target, flush the folder. Along the way it adds to process-wide counts,
 * guarded by one mutex, which DurableWrites copies out. The temporary names it makes are the ones
 * ClearStaleTemporaryFiles takes apart to find the writing process.
 */
#include "engine/platform/Files.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

std::mutex& CountsMutex() {
    static std::mutex m;
    return m;
}

// Hold CountsMutex for as long as the returned reference is in use.
DurableWriteCounts& Counts() {
    static DurableWriteCounts counts;
    return counts;
}

// A descriptor closed on every path out, so an early failure leaks nothing.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close() can report a late write error, so callers that care check it.
    bool Close() {
        if (fd_ < 0) return true;
        const int r = ::close(fd_);
        // Forgotten even when close fails, so the destructor cannot close the same number again
        // after another thread has been given it.
        fd_ = -1;
        return r == 0;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked: if 4 of 10 go out, the loop carries on with the remaining
// 6. A signal that interrupts the call is no error, and the write is tried again.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void Count(const std::filesystem::path& path, long files, long fsyncs) {
    const std::lock_guard lock(CountsMutex());
    DurableWriteCounts::Written& w = Counts().byName[path.filename().string()];
    w.files += files;
    w.fsyncs += fsyncs;
}

bool SyncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool Fail(std::error_code* error, std::error_code ec) {
    if (error) *error = ec;
    return false;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code* error) {
    // A path such as "saves/" names no file and is refused before anything is created.
    if (path.filename().empty()) return Fail(error, std::make_error_code(std::errc::invalid_argument));
    // A bare file name has an empty parent, which open could not take as a folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    // The temporary name carries the process id and a counter, so two writers (two threads,
    // or a second instance of the game) never write into the same temporary file.
    static std::atomic<unsigned long> counter{0};
    std::filesystem::path temp = folder / ("." + path.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                                           std::to_string(counter.fetch_add(1)));

    // O_EXCL makes open fail if the name already exists, for instance left by a killed process
    // that had the same id, instead of writing into that file.
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return Fail(error, LastError());
    // The error comes in by value, read from errno before close and unlink can overwrite it.
    auto abandon = [&](std::error_code ec) {
        fd.Close();
        ::unlink(temp.c_str());
        return Fail(error, ec);
    };
    if (!WriteAll(fd.get(), bytes)) return abandon(LastError());
    // Counted before the call, so a flush that fails is counted as well.
    Count(path, 0, 1);
    if (!SyncFd(fd.get())) return abandon(LastError());
    if (!fd.Close()) return abandon(LastError());
    // The temporary file sits in the target's own folder because rename cannot move a file across
    // file systems.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const auto ec = LastError();
        ::unlink(temp.c_str());
        return Fail(error, ec);
    }
    Count(path, 1, 0);
    // Without this the rename may still be only in memory when the power goes.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) return Fail(error, LastError());
    Count(path, 0, 1);
    if (!SyncFd(dir.get())) return Fail(error, LastError());
    if (error) error->clear();
    return true;
}

DurableWriteCounts::Written DurableWriteCounts::Total() const {
    Written total;
    for (const auto& [name, w] : byName) {
        total.files += w.files;
        total.fsyncs += w.fsyncs;
    }
    return total;
}

DurableWriteCounts DurableWrites() {
    const std::lock_guard lock(CountsMutex());
    // The copy is made while the lock is still held, so the caller can read it without locking.
    return Counts();
}

// For ".save.tmp.4242.7" the text after the mark is "4242.7" and the process id 4242. Searching
// from the end keeps this right when the target's own name contains ".tmp.". A folder that cannot
// be opened gives 0.
int ClearStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    int removed = 0;
    for (; !ec && it != end; it.increment(ec)) {
        // ".NAME.tmp.PID.N", as WriteFileAtomic names them.
        const std::string name = it->path().filename().string();
        const auto mark = name.rfind(".tmp.");
        if (name.empty() || name.front() != '.' || mark == std::string::npos) continue;
        const std::string rest = name.substr(mark + 5);
        const auto dot = rest.find('.');
        if (dot == std::string::npos || dot == 0) continue;
        const std::string pidText = rest.substr(0, dot);
        // At most nine digits, so neither stol nor the cast to pid_t can overflow.
        if (pidText.find_first_not_of("0123456789") != std::string::npos || pidText.size() > 9) continue;
        const long pid = std::stol(pidText);
        // Signal 0 is never delivered; kill just makes its checks. Id 0 is kept away from kill,
        // where it would mean the caller's whole process group.
        const bool running = pid == ::getpid() || (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0);
        if (running) continue;
        std::error_code rm;
        if (std::filesystem::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

bool EnsureFolder(const std::filesystem::path& folder, std::error_code* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    // An error is forgiven if the folder exists after all, as when another process created it in
    // between.
    if (ec && !std::filesystem::is_directory(folder)) return Fail(error, ec);
    return true;
}

}  // namespace engine
