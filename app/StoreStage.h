#pragma once
// Sets up a moment of play in the game scene for a look at it (screenshots): stocked
// cupboards or the cooking machines at work in front of the player, or the player seated at the counter while a
// stand-in customer pays cash or by card. A developer's tool; play never runs it.
#include <string>

namespace engine {
class Scene;
}

namespace storegame {

class StoreStage {
public:
    // "shelves", "cash", "card" or "cooking"; false for any other name.
    static bool IsKnown(const std::string& name);
    explicit StoreStage(std::string name) : name_(std::move(name)) {}
    // Called before every frame; acts at the frames of its steps.
    void Step(engine::Scene& scene, long frame);

private:
    std::string name_;
};

}  // namespace storegame
