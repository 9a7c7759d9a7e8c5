#pragma once
// Spins the object about its own axes at rotateSpeed degrees per second on each.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class RotatingObject : public engine::Component {
    ENGINE_COMPONENT(RotatingObject)
public:
    engine::Vec3 rotateSpeed{0};

    void Configure(engine::Fields& f) override;

protected:
    void Update() override;
};

}  // namespace game
