/*
 * Appends events as JSON lines to a file in the SDK data folder. Each Write works out the path
 * anew, rotates a full file, then opens, appends and closes. Failures return false, and all causes
 * share one warning per log object.
 */
#include "engine/sdk/EventLog.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/sdk/SdkEnvironment.h"

namespace engine::sdk {

std::filesystem::path EventLog::Path() const {
    const auto& folder = SdkEnvironment::DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / fileName_;
}

namespace {
std::filesystem::path Numbered(const std::filesystem::path& path, int n) {
    return path.string() + "." + std::to_string(n);
}

void RotateWhenFull(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file gives an error here, which simply means there is nothing to rotate. The size
    // is checked before appending, so a file can pass MaxBytes by its last line.
    if (ec || size < EventLog::MaxBytes) return;
    if (EventLog::KeptOldFiles <= 0) {
        std::filesystem::remove(path, ec);
        return;
    }
    std::filesystem::remove(Numbered(path, EventLog::KeptOldFiles), ec);
    // Moves from the oldest down, so no rename lands on a file still to be moved. With two kept
    // files, .2 is removed, .1 becomes .2 and the full file becomes .1.
    for (int n = EventLog::KeptOldFiles - 1; n >= 1; --n)
        std::filesystem::rename(Numbered(path, n), Numbered(path, n + 1), ec);
    std::filesystem::rename(path, Numbered(path, 1), ec);
}
}  // namespace

bool EventLog::Write(std::string_view event, nlohmann::json fields) {
    const auto path = Path();
    const auto warnOnce = [this](const std::string& why) {
        if (!warned_) Log::Warning("SDK events of {} are not written: {}", fileName_, why);
        warned_ = true;
        return false;
    };
    if (path.empty()) return warnOnce("no data folder set");
    std::error_code ec;
    // An error here is not checked, as opening the file then fails and gives the warning.
    std::filesystem::create_directories(path.parent_path(), ec);
    RotateWhenFull(path);
    std::ofstream out(path, std::ios::app);
    if (!out) return warnOnce("cannot open " + path.string());
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    nlohmann::json line = {{"time", now}, {"event", event}, {"fields", std::move(fields)}};
    // Replace keeps a line valid JSON even when a field carries bytes that are not UTF-8.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) return warnOnce("cannot write " + path.string());
    ++written_;
    return true;
}

}  // namespace engine::sdk
