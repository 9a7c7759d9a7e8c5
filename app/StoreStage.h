#pragma once
// Sets up a moment of play in the game scene for a look at it (screenshots): stocked
// cupboards or the cooking machines at work in front of the player, or the player seated at
// the counter while a stand-in customer pays cash or by card, or an open store whose
// customers the player serves. A developer's tool; play never runs it.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace storegame {

class StoreStage {
public:
    // "shelves", "cash", "card" or "customers" (stocked cupboards, the store open, and the
    // player serving every customer who reaches a counter), "services" (the same open store,
    // the player at the computer's services tab) or "vehicles" (a vehicle on a
    // spot in the empty store, the store open, the player facing the place of its buyer and
    // taking the cash the buyer holds out; the tap on the buyer and the answer to the offer
    // are left to a script) or "cooking" (the three cooking machines loaded, two at work and
    // one done), "gym" (in the gym scene, two customers sent to fetch their bands and train
    // on both machines), "forecourt" (the fuel station's pumps on, SupplyStages.h),
    // "forecourt-car" (the same, and a client car sent to the first pump whose driver
    // waits there for the player's help) or
    // "workshop" (the workshop open with its jobs switched on, one vehicle raised for its
    // repair and one waiting for its part); false for any other.
    static bool IsKnown(const std::string& name);
    // Every stage's name, in the order the help lists them.
    static const std::vector<std::string>& Names();
    explicit StoreStage(std::string name) : name_(std::move(name)) {}
    // Called before every frame; acts at the frames of its steps.
    void Step(engine::Scene& scene, long frame);

private:
    std::string name_;
};

}  // namespace storegame
