#pragma once
// Turns a pivot (a door) to its open angles while the shelf is in focus and back after.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/store/shelves/IShelfSelectAnim.h"

namespace engine {
class GameObject;
}

namespace game {

class RotateShelfSelectAnim : public engine::Component, public IShelfSelectAnim {
    ENGINE_COMPONENT(RotateShelfSelectAnim)
public:
    engine::Ref<engine::GameObject> pivot;
    float duration = 0.3f;
    engine::Vec3 defaultLocalEulerAngles{0};
    engine::Vec3 openLocalEulerAngles{0, 100, 0};
    engine::Tween tweener;

    void Configure(engine::Fields& f) override;
    void PlayForward() override { TurnTo(openLocalEulerAngles); }
    void PlayBack() override { TurnTo(defaultLocalEulerAngles); }

private:
    void TurnTo(const engine::Vec3& euler);
};

}  // namespace game
