#pragma once
// What a mesh looks like: a colour, optionally a texture from content ("Textures/Wood.png")
// multiplied by it, repeated `tiling` times. Renderers share materials; changing a shared
// material changes every renderer that holds it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::White();
    std::string texture;
    Vec2 tiling{1, 1};
    bool unlit = false;

    static std::shared_ptr<Material> Make(const Color& c) {
        auto m = std::make_shared<Material>();
        m->color = c;
        return m;
    }
};

// {"color": "#rrggbb", "texture": "Textures/Wood.png", "tiling": [2, 2], "unlit": false}
void from_json(const nlohmann::json& j, Material& m);

}  // namespace engine
