#pragma once
// The wrench in the player's hand: it swings back and forth while a repair goes on.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/player/PlayerTool.h"

namespace engine {
class GameObject;
}

namespace game {

class WrenchTool : public PlayerTool {
    ENGINE_COMPONENT(WrenchTool)
public:
    engine::Ref<engine::GameObject> pivot;
    // The swing's far end, Euler degrees in the pivot's parent space.
    engine::Vec3 rotateVector{0, 0, 40};
    // Seconds of one swing.
    float duration = 0.25f;

    void Configure(engine::Fields& f) override;
    void StartUseAnimation() override;
    void StopUseAnimation() override;
};

}  // namespace game
