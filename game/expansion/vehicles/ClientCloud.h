#pragma once
// The thought cloud above an NPC: the icon of the product it wants, and its name, since
// interface images are drawn on the screens only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel3D;
}
namespace engine::ui {
class Image;
}

namespace game {

class ClientCloud : public engine::Component {
    ENGINE_COMPONENT(ClientCloud)
public:
    engine::Ref<engine::ui::Image> objectSpriteRenderer;
    engine::Ref<engine::TextLabel3D> productNameLabel;

    void Configure(engine::Fields& f) override;

    // An id the catalogue does not know leaves the image as it was.
    void SetWantedProduct(int productId);
};

}  // namespace game
