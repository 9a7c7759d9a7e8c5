#pragma once
// Bobs the object back and forth from where it starts to that place plus maxMove, one
// leg every moveTime seconds, for as long as the object lives (disabling does not stop it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MovingObject : public engine::Component {
    ENGINE_COMPONENT(MovingObject)
public:
    engine::Vec3 basePos{0};
    engine::Vec3 destPos{0};
    float moveTime = 0.4f;
    engine::Vec3 maxMove{0, -1, 0};
    bool moveIn = false;

    void Configure(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void MoveTo(const engine::Vec3& target);
    void NextLeg();
};

}  // namespace game
