#pragma once
// What the player can get up from with the leave button: the checkout.
namespace game {

class ILeavable {
public:
    virtual ~ILeavable() = default;
    virtual void Leave() = 0;
};

}  // namespace game
