#pragma once
// A pulse of the object's scale between its own scale and MaxScale times it, one leg
// every ScaleTime seconds, for as long as it is asked to (or from the start, with
// Autoscale). Stopping leaves the object at whatever scale it had reached.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace game {

class ScaledObject : public engine::Component {
    ENGINE_COMPONENT(ScaledObject)
public:
    float MaxScale = 1.1f;
    float ScaleTime = 0.4f;
    bool Autoscale = false;

    void Configure(engine::Fields& f) override;

    void SetScaling(bool flag);
    bool IsScaling() const { return scaling; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void NextLeg();

    bool scaling = false;
    engine::Tween tw;
    engine::Vec3 baseScale{1};
    engine::Vec3 largeScale{1};
    bool scaleUp = false;
};

}  // namespace game
