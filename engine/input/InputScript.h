#pragma once
// Recorded input for headless runs: one JSON object a line, each with the frame it
// belongs to, counted from 0 for the first frame after the script is attached.
//   {"frame": 2, "event": "down", "finger": 0, "x": 640, "y": 360}
//   {"frame": 3, "event": "move", "finger": 0, "x": 700, "y": 360}
//   {"frame": 4, "event": "up",   "finger": 0, "x": 700, "y": 360}
//   {"frame": 5, "event": "key",  "key": "w", "down": true}
// Screen points are pixels from the bottom-left corner. Blank lines and lines starting
// with '#' are skipped.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputQueue.h"

namespace engine::input {

class InputScript {
public:
    struct Entry {
        long frame = 0;
        InputEvent event;
    };

    // nullopt (logged, with the line number) when any line cannot be read: a half-read
    // script would drive the game to places the recording never went.
    static std::optional<InputScript> Parse(std::string_view text);
    static std::optional<InputScript> LoadFile(const std::filesystem::path& path);

    // Queues every event of the next frame; the input system calls it once a frame.
    void FeedNextFrame();
    bool finished() const { return next_ >= entries_.size(); }
    long frame() const { return frame_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;  // ordered by frame, recorded order kept within a frame
    size_t next_ = 0;
    long frame_ = 0;
};

}  // namespace engine::input
