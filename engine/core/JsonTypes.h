#pragma once
// JSON forms of the engine's value types as content writes them:
// vectors as [x, y, z], colours as [r, g, b, a] or "#rrggbb[aa]".
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace glm {
void to_json(nlohmann::json& j, const vec2& v);
void from_json(const nlohmann::json& j, vec2& v);
void to_json(nlohmann::json& j, const vec3& v);
void from_json(const nlohmann::json& j, vec3& v);
void to_json(nlohmann::json& j, const vec4& v);
void from_json(const nlohmann::json& j, vec4& v);
}  // namespace glm

namespace engine {
// Whether the arrays and objects of a JSON text nest at most maxDepth levels. Content and
// saves are read from files anyone can edit; this is checked before parsing, so a text
// nested thousands of levels deep is refused instead of exhausting the stack of code that
// walks the parsed value.
bool JsonDepthWithin(std::string_view text, int maxDepth);
// Parses a JSON text of at most maxDepth levels; a discarded value (is_discarded) when it
// is not JSON or nests deeper.
nlohmann::json ParseJsonBounded(std::string_view text, int maxDepth, bool allowComments = false);
// The double nearest to the shortest decimal text that reads back as f, so a float is
// written as 0.3 rather than 0.30000001192092896 and still reads back as the same float.
double ShortestFloatAsDouble(float f);

void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
}  // namespace engine
