/*
 * Reads materials from content, given as a bare colour string or as an object of optional fields.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/JsonTypes.h"

namespace engine {

void from_json(const nlohmann::json& j, Material& m) {
    if (j.is_string()) {  // a bare colour
        m.color = j.get<Color>();
        return;
    }
    // An absent key keeps the value m already has, so defaults survive a partial object.
    m.name = j.value("name", m.name);
    if (j.contains("color")) m.color = j["color"].get<Color>();
    m.texture = j.value("texture", m.texture);
    if (j.contains("tiling")) m.tiling = j["tiling"].get<Vec2>();
    m.unlit = j.value("unlit", m.unlit);
    if (j.contains("emission")) m.emission = j["emission"].get<Color>();
}

std::shared_ptr<Material> ReadMaterial(Fields& f, std::string_view name) {
    if (!f.Has(name)) return nullptr;
    // Each call makes a new material, so edits to it stay with its holder.
    auto m = std::make_shared<Material>();
    f(name, *m);
    return m;
}

}  // namespace engine
