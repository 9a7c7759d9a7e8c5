#pragma once
// Colours the interface text on its object with one of the colours set in the scene,
// chosen by index from an interface notice.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

namespace game {

class SetColorText : public engine::Component {
    ENGINE_COMPONENT(SetColorText)
public:
    std::vector<engine::Color> colors;
    engine::Ref<engine::ui::Text> text;  // taken from the own object on first use

    void Configure(engine::Fields& f) override;
    void SetColor(int index);
};

}  // namespace game
