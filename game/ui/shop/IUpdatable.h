#pragma once
// What a list entry of the computer store offers its list: a redraw from the game's
// state, and the binding to the item it shows (once, right after it is created).
namespace game {

class IBuyable;

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateState() = 0;
    virtual void Init(const IBuyable* buy) = 0;
};

}  // namespace game
