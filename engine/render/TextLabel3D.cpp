#include "engine/render/TextLabel3D.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextLabel3D)

void TextLabel3D::Configure(Fields& f) {
    f("text", text)("color", color)("size", size)("offset", offset)("background", background)(
        "backgroundColor", backgroundColor);
}

Vec3 TextLabel3D::anchor() const { return transform()->position() + offset; }

}  // namespace engine
