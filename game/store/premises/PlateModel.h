#pragma once
// One face of the open sign; the sign turns by folding one face flat and unfolding the other.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class PlateModel : public engine::Component {
    ENGINE_COMPONENT(PlateModel)
public:
    static constexpr float turnTime = 0.3f;

    // Gets the focus outline while this face is the visible one.
    engine::Ref<engine::MeshRenderer> toOutline;

    void Configure(engine::Fields& f) override;
    void Show();
    void Hide();
};

}  // namespace game
