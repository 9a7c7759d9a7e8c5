#pragma once
// The cash labels on the checkout counter: what the customer handed over, the change due
// and the change given so far, green once it matches.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel3D;
}

namespace game {

class ChangeLabels : public engine::Component {
    ENGINE_COMPONENT(ChangeLabels)
public:
    // Given change within this of the change due counts as right.
    static constexpr float tolerance = 0.001f;

    engine::Ref<engine::TextLabel3D> Received;
    engine::Ref<engine::TextLabel3D> Change;
    engine::Ref<engine::TextLabel3D> Giving;
    float requiredChange = 0;
    engine::Color wrongColor{1, 0, 0, 1};
    engine::Color okColor{0, 1, 0, 1};

    void Configure(engine::Fields& f) override;

    // Both amounts with two decimals; the given amount starts again at 0.
    void SetReceivedAndChange(float received, float change);
    void UpdateGiving(float given);
    static std::string Amount(float value);

protected:
    // Labels not set in the content are the children named "Received", "Change" and "Giving".
    void Awake() override;

private:
    void FindLabels();
};

}  // namespace game
