#pragma once
// The graphics quality switch: the lowest level while the player asks for a lower
// resolution, else the game's default level. The settings screen calls it from the saved
// setting; until then the level stays where the engine started.
#include "game/core/Singleton.h"

namespace game {

class QualityManager : public Singleton<QualityManager> {
    ENGINE_COMPONENT(QualityManager)
public:
    int DefaultQualityIndex = 1;

    void Configure(engine::Fields& f) override;
    void SetLowerResolution(bool flag);

protected:
    // Only the base registration at creation.
    void AwakeSingleton() override {}
    void Start() override {}

private:
    // No platform of ours needs settings beyond its quality level.
    void ApplyPlatformSpecificSettings() {}
};

}  // namespace game
