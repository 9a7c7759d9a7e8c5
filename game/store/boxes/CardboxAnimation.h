#pragma once
// The clip player of a box lid: each clip turns the lid's hinge to a local rotation over
// its length, so "Open" swings the lid up and "Close" brings it down again.
//   {"type": "CardboxAnimation", "target": "Model/LidHinge", "clips": [
//     {"name": "Open", "rotation": [-110, 0, 0], "length": 0.25},
//     {"name": "Close", "rotation": [0, 0, 0], "length": 0.25}]}
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class CardboxAnimation : public engine::Component {
    ENGINE_COMPONENT(CardboxAnimation)
public:
    struct Clip {
        std::string name;
        engine::Vec3 rotation{0};
        float length = 0.25f;
    };
    engine::Ref<engine::GameObject> target;
    std::vector<Clip> clips;

    void Configure(engine::Fields& f) override;
    // False for a clip the box does not have.
    bool Play(std::string_view name);
    // The clip played last; empty before any.
    const std::string& LastPlayed() const { return lastPlayed_; }

private:
    std::string lastPlayed_;
};

void from_json(const nlohmann::json& j, CardboxAnimation::Clip& c);

}  // namespace game
