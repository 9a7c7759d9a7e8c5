#pragma once
// The hand wash: one minigame for the whole car wash. Each frame the gun hits a car the
// progress grows; the first frame past 100 completes it, once. A new wash restarts it.
#include <functional>

#include "engine/core/Object.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/core/Singleton.h"

namespace game {

class WashingMinigameManager : public Singleton<WashingMinigameManager> {
    ENGINE_COMPONENT(WashingMinigameManager)
public:
    static constexpr float maxProgress = 100.f;
    struct Context {
        engine::Ref<game::ClientCar> ClientCar;
    };

    bool IsRunning = false;
    float progressSpeed = 1.f;
    Context context;
    float progress = 0;
    std::function<void()> onFinish;
    bool completed = false;

    void Configure(engine::Fields& f) override;

    float Progress() const { return progress; }
    void StartNew(Context c, std::function<void()> finish);
    void RegisterProgress();
    void Finish();
    void Resume() {}
};

}  // namespace game
