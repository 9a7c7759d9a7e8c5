#pragma once
// A person's animated model: its clips by fixed index with a short cross-fade, the
// shopping bag, and the hand-over gesture when paying. The clip order on every model is
// 0 walk, 1 idle, 2 take product, 3 give money (also fetching the gym band), 4 run,
// 5 push-ups, 6 lift, 7 pedal (the last three trainings of the gym).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class ClipAnimator;
class GameObject;
}  // namespace engine

namespace game {

class ClientModel : public engine::Component {
    ENGINE_COMPONENT(ClientModel)
public:
    enum Clip { Walk = 0, Idle = 1, Buy = 2, GiveMoney = 3, Run = 4, PushUps = 5 };
    static constexpr float fadeLength = 0.1f;
    static constexpr float headTurnDelay = 0.3f;
    static constexpr float headTurnTime = 0.5f;
    // The hand-over pose freezes this long after it starts.
    static constexpr float giveMoneyHoldTime = 1.f;

    engine::Ref<engine::ClipAnimator> anims;
    std::vector<std::string> animationNames;
    engine::Ref<engine::GameObject> head;
    engine::Vec3 giveHeadModifier{-20.f, 0.f, 10.f};
    engine::Ref<engine::GameObject> ShoppingBag;
    bool init = false;

    void Configure(engine::Fields& f) override;

    // The first call decides the bag for the model's whole life.
    void Init(bool showShoppingBag);
    void PlayWalk();
    void PlayIdle();
    void PlayBuy();
    void PlayGiveMoney();
    void PlayGetGymBand();
    void PlayRun();
    void PlayPushUps();
    // False, and nothing plays, for an index outside the clip list.
    bool PlayAnimation(int index, float fade);
    void Resume();
    engine::Routine ScheduledPlayIdle(float delay);

    int CurrentClip() const;

protected:
    void Start() override;

private:
    void CrossFade(int index);
    engine::Routine ScheduledStopAnimation(float delay);
};

}  // namespace game
