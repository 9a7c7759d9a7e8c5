#pragma once
// What a machine model shows while it cooks: one begins when a run starts, the other
// when it ends.

namespace game {

class ICookingMachineCookingAnim {
public:
    virtual ~ICookingMachineCookingAnim() = default;
    virtual void StartBeginAnim() = 0;
    virtual void StartEndAnim() = 0;
};

}  // namespace game
