#pragma once
// A placeable gym machine. The gym does not open in this game; the store still files its
// machines so that placing and saving treat them like any furniture.
#include "game/store/furniture/Furniture.h"

namespace game {

class GymMachine : public Furniture {
    ENGINE_COMPONENT(GymMachine)
public:
    bool IsFree = true;
    bool IsDirty = false;
    bool IsBroken = false;

    void Configure(engine::Fields& f) override;
    // Just placed by the player: free for clients (its wear looks come with the gym).
    void InitOnPlace() { IsFree = true; }
    // Free, not held, neither dirty nor broken.
    bool IsAvailableForClients() const { return IsFree && !grabbed && !IsDirty && !IsBroken; }
};

}  // namespace game
