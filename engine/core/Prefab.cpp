#include "engine/core/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"

namespace engine {

const nlohmann::json* Prefab::data() const { return name_.empty() ? nullptr : Resources::LoadJson(name_); }

void from_json(const nlohmann::json& j, Prefab& p) { p = j.is_null() ? Prefab() : Prefab(j.get<std::string>()); }
void to_json(nlohmann::json& j, const Prefab& p) { j = p.name(); }

}  // namespace engine
