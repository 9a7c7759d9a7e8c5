#pragma once
// Debug lines: anyone may add them; a renderer that wants them draws Lines().
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Debug {
public:
    struct Line {
        Vec3 from, to;
        Color color;
        float until;  // scaled time; the line is dropped after it
        bool overlay;
    };
    static void DrawLine(const Vec3& from, const Vec3& to, const Color& color, float duration = 0.f);
    // Editor-style overlay lines that last one frame.
    static void DrawGizmoLine(const Vec3& from, const Vec3& to, const Color& color);
    static const std::vector<Line>& Lines() { return lines_; }
    // Drops lines whose time is over; the scene calls it once a frame.
    static void Expire();
    static void Clear() { lines_.clear(); }

private:
    static inline std::vector<Line> lines_;
};

}  // namespace engine
