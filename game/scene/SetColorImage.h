#pragma once
// Colours the interface image on its object with one of the colours set in the scene,
// chosen by index from an interface notice.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class SetColorImage : public engine::Component {
    ENGINE_COMPONENT(SetColorImage)
public:
    std::vector<engine::Color> colors;
    engine::Ref<engine::ui::Image> image;  // taken from the own object on first use

    void Configure(engine::Fields& f) override;
    void SetColor(int index);
};

}  // namespace game
