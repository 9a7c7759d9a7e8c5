#pragma once
// JSON forms of the engine's value types as content writes them:
// vectors as [x, y, z], colours as [r, g, b, a] or "#rrggbb[aa]".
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
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
}  // namespace engine
