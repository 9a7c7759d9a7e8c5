#pragma once
// What a shelf plays while it is in focus (a fridge door swinging open) and after.
namespace game {

class IShelfSelectAnim {
public:
    virtual ~IShelfSelectAnim() = default;
    virtual void PlayForward() = 0;
    virtual void PlayBack() = 0;
};

}  // namespace game
