/*
 * Reads a recorded input script and replays it frame by frame. Parse turns the text into entries
 * sorted by frame, and LoadFile does the same for a file's contents. FeedNextFrame then walks the
 * sorted list once, pushing what is due into InputQueue, where the input system picks it up like
 * window events.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine::input {

std::optional<InputScript> InputScript::Parse(std::string_view text) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in the log is the line's place in the file.
        ++number;
        // Counting '\r' as blank lets empty lines of a file with CRLF endings be skipped.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            const nlohmann::json j = nlohmann::json::parse(line);
            Entry e;
            // at() throws on a missing field and get() on a wrong type; the catch below turns
            // both, like malformed JSON, into a logged failure of the whole script.
            e.frame = j.at("frame").get<long>();
            if (e.frame < 0) throw std::invalid_argument("negative frame");
            const std::string kind = j.at("event").get<std::string>();
            if (kind == "key") {
                e.event.key = j.at("key").get<std::string>();
                if (e.event.key.empty()) throw std::invalid_argument("empty key");
                // A key event without "down" is a press.
                e.event.type = j.value("down", true) ? InputEventType::KeyDown : InputEventType::KeyUp;
            } else {
                if (kind == "down") e.event.type = InputEventType::FingerDown;
                else if (kind == "move") e.event.type = InputEventType::FingerMove;
                else if (kind == "up") e.event.type = InputEventType::FingerUp;
                else throw std::invalid_argument("unknown event " + kind);
                e.event.finger = j.value("finger", 0);
                e.event.position = Vec2{j.at("x").get<float>(), j.at("y").get<float>()};
            }
            script.entries_.push_back(std::move(e));
        } catch (const std::exception& ex) {
            Log::Error("input script line {}: {}", number, ex.what());
            return std::nullopt;
        }
    }
    // FeedNextFrame stops at the first entry that is not due, so the list must ascend by frame.
    // The sort is stable because a down and an up in one frame must keep their order.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::filesystem::path& path) {
    const auto text = ReadFileText(path);
    if (!text) {
        Log::Error("input script {} cannot be read", path.string());
        return std::nullopt;
    }
    return Parse(*text);
}

// With entries at frames 2, 2 and 5, the first two calls push nothing, the third pushes both
// entries of frame 2, and the sixth pushes the last.
void InputScript::FeedNextFrame() {
    while (next_ < entries_.size() && entries_[next_].frame <= frame_) InputQueue::Push(entries_[next_++].event);
    // Counts on after the last entry, so frame() is the number of calls made.
    ++frame_;
}

}  // namespace engine::input
