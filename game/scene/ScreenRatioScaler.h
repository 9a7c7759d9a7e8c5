#pragma once
// Fits an object to the screen's shape: against a reference screen, each unit of
// height-to-width ratio taller shrinks every axis of its scale by `scale`, and each unit
// wider grows it, from referenceScale. It applies after the first frame and again only
// when the ratio changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ScreenAspectScaler : public engine::Component {
    ENGINE_COMPONENT(ScreenAspectScaler)
public:
    engine::Vec2 referenceScreenSize{1080, 1920};  // width, height in pixels
    engine::Vec3 referenceScale{1};
    float scale = 1;
    float lastAspectRatio = 0;

    void Configure(engine::Fields& f) override;
    std::string ContentProblem() const;
    // The local scale for a screen of this height-to-width ratio.
    engine::Vec3 ScaleFor(float ratio) const;

protected:
    void LateUpdate() override;

private:
    bool reported_ = false;
};

}  // namespace game
