/*
 * Converts vectors, colours and floats to and from JSON and limits how deeply parsed text may
 * nest. The vector and colour readers share ReadFloats, which fills consecutive floats from an
 * array, an object with named keys or a single number. The to_json and from_json overloads sit in
 * the namespaces of their types, where nlohmann finds them by argument-dependent lookup.
 * ParseJsonBounded scans the depth first and reaches the parser only when that passes.
 */
#include "engine/core/JsonTypes.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {
// Components missing from a short array or an object keep what out already held, so defaults must
// be set beforehand: [1, 2] read into a vec3 leaves z alone. Extra array elements are ignored.
template <int N>
void ReadFloats(const nlohmann::json& j, float* out, const char* const* names) {
    if (j.is_array()) {
        for (int i = 0; i < N && i < static_cast<int>(j.size()); ++i) out[i] = j[static_cast<size_t>(i)].get<float>();
    } else if (j.is_object()) {
        for (int i = 0; i < N; ++i)
            if (j.contains(names[i])) out[i] = j[names[i]].get<float>();
    } else if (j.is_number()) {
        for (int i = 0; i < N; ++i) out[i] = j.get<float>();
    } else {
        throw std::invalid_argument("expected an array of numbers");
    }
}
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
}  // namespace

namespace glm {
void to_json(nlohmann::json& j, const vec2& v) { j = {v.x, v.y}; }
void from_json(const nlohmann::json& j, vec2& v) { ReadFloats<2>(j, &v.x, kXyzw); }
void to_json(nlohmann::json& j, const vec3& v) { j = {v.x, v.y, v.z}; }
void from_json(const nlohmann::json& j, vec3& v) { ReadFloats<3>(j, &v.x, kXyzw); }
void to_json(nlohmann::json& j, const vec4& v) { j = {v.x, v.y, v.z, v.w}; }
void from_json(const nlohmann::json& j, vec4& v) { ReadFloats<4>(j, &v.x, kXyzw); }
}  // namespace glm

namespace engine {
bool JsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char ch : text) {
        if (inString) {
            // A backslash covers the character after it, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') inString = false;
            continue;
        }
        if (ch == '"') inString = true;
        else if (ch == '[' || ch == '{') {
            // Stops at the first level too many: with maxDepth 1, [[1]] fails at its second
            // bracket.
            if (++depth > maxDepth) return false;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return true;
}

nlohmann::json ParseJsonBounded(std::string_view text, int maxDepth, bool allowComments) {
    if (!JsonDepthWithin(text, maxDepth)) return nlohmann::json(nlohmann::json::value_t::discarded);
    // With exceptions off, a syntax error comes back as a discarded value, the same result as too
    // much depth.
    return nlohmann::json::parse(text, nullptr, false, allowComments);
}

double ShortestFloatAsDouble(float f) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    if (r.ec != std::errc()) return static_cast<double>(f);
    double d = 0;
    const auto back = std::from_chars(buf, r.ptr, d);
    // Reading the text as a double and then narrowing could in rare halfway cases land
    // on a neighbour of f; then the exact value is kept.
    if (back.ec != std::errc() || static_cast<float>(d) != f) return static_cast<double>(f);
    return d;
}

void to_json(nlohmann::json& j, const Color& c) { j = {c.r, c.g, c.b, c.a}; }
void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 255, g = 255, b = 255, a = 255;
        const int n = s.size() == 9 ? std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a)
                                    : std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
        if (n < 3) throw std::invalid_argument("bad colour text " + s);
        c = Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
        return;
    }
    // Set first because a three-number array leaves alpha untouched. A lone number such as 0.5
    // fills all four, alpha included.
    c.a = 1.f;
    ReadFloats<4>(j, &c.r, kRgba);
}
}  // namespace engine
