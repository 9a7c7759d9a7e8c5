#pragma once
// Each time it is enabled, puts the object at startPosition and moves it to
// targetPosition over `duration` (local or world positions), once or back and forth
// without end; disabling stops the move where it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class MoveTween : public engine::Component {
    ENGINE_COMPONENT(MoveTween)
public:
    bool localMove = false;
    engine::Vec3 startPosition{0};
    engine::Vec3 targetPosition{0};
    float duration = 0.5f;
    bool loop = false;
    engine::Ease ease = engine::Ease::InOutQuad;
    engine::Tween tweener;

    void Configure(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
