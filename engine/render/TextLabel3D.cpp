#include "engine/render/TextLabel3D.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextLabel3D)

void TextLabel3D::OnEnable() { Registry<TextLabel3D>::Join(this); }
void TextLabel3D::OnDisable() { Registry<TextLabel3D>::Leave(this); }

void TextLabel3D::Configure(Fields& f) {
    f("text", text)("color", color)("size", size)("offset", offset)("background", background)(
        "backgroundColor", backgroundColor);
}

Vec3 TextLabel3D::anchor() const { return transform()->position() + offset; }

}  // namespace engine
