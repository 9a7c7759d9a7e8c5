#pragma once
// A JSON-lines file in the SDK data folder: one line per thing an SDK was sent,
// {"time": unix seconds, "event": name, "fields": {...}}. A tester can follow what a
// real SDK would have received; the file is appended to and closed after every line,
// so a crash loses nothing already written. Like the game log it is bounded: past
// MaxBytes it moves to "NAME.1" (older ones up to "NAME.N"), the oldest going.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::sdk {

class EventLog {
public:
    explicit EventLog(std::string fileName) : fileName_(std::move(fileName)) {}

    // False when there is no data folder yet or the file cannot be written (logged once).
    bool Write(std::string_view event, nlohmann::json fields = nlohmann::json::object());
    std::filesystem::path Path() const;
    int Written() const { return written_; }

    static inline size_t MaxBytes = 2 * 1024 * 1024;
    static inline int KeptOldFiles = 2;

private:
    std::string fileName_;
    int written_ = 0;
    bool warned_ = false;
};

}  // namespace engine::sdk
