#pragma once
// Durable file writes. A save or preferences file must survive the process being killed
// (or the machine losing power) at any instant: readers see either the old content or the
// new, never a mix or a half-written file.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Writes bytes to a temporary file in the target's folder, flushes it to disk, renames it
// over the target and flushes the folder so the rename itself is on disk. Returns false
// (with the reason in error, when given) on failure; a failure before the rename leaves the
// target untouched, and one flushing the folder after it leaves the new content in place
// but not known to be on disk. The folder must exist.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::error_code* error = nullptr);

// What WriteFileAtomic has put on disk since the process started: the files it replaced,
// by file name, and the flushes to disk it asked for. A tester reads it to see what a run
// costs the disk; it is safe to read from any thread.
struct DurableWriteCounts {
    // Each replaced file costs one rename and two flushes (its bytes, then its folder).
    struct Written {
        long files = 0, fsyncs = 0;
    };
    std::map<std::string, Written> byName;
    Written Total() const;
};
DurableWriteCounts DurableWrites();

// Removes the temporary files that WriteFileAtomic left in the folder when its process
// was killed in the middle of a write; those of a process still running are kept.
// Returns how many were removed.
int ClearStaleTemporaryFiles(const std::filesystem::path& folder);

// Creates the folder and its parents when missing; false when that fails.
bool EnsureFolder(const std::filesystem::path& folder, std::error_code* error = nullptr);

}  // namespace engine
