#pragma once
// What a mesh looks like: a colour, optionally a texture from content ("Textures/Wood.png")
// multiplied by it, repeated `tiling` times. Renderers share materials; changing a shared
// material changes every renderer that holds it.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class Fields;

struct Material {
    std::string name;
    Color color = Color::White();
    std::string texture;
    Vec2 tiling{1, 1};
    bool unlit = false;
    // Light the surface gives off by itself, added to what it reflects (black: none).
    Color emission{0, 0, 0, 1};

    static std::shared_ptr<Material> Make(const Color& c) {
        auto m = std::make_shared<Material>();
        m->color = c;
        return m;
    }
};

// {"color": "#rrggbb", "texture": "Textures/Wood.png", "tiling": [2, 2], "unlit": false, "emission": "#202840"}
void from_json(const nlohmann::json& j, Material& m);

// A material written in place as a component's field; none when the field is absent.
std::shared_ptr<Material> ReadMaterial(Fields& f, std::string_view name);

}  // namespace engine
