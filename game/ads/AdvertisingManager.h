#pragma once
// The game's side of advertising: interstitials after a number of checkouts and rewarded
// videos whose outcome comes back as notices.
#include "engine/events/Event.h"
#include "game/ads/RewardedType.h"
#include "game/core/Singleton.h"

namespace game {

class AdvertisingManager : public Singleton<AdvertisingManager> {
    ENGINE_COMPONENT(AdvertisingManager)
public:
    engine::Event<RewardedType, int> OnRewardedShown;
    engine::Event<RewardedType> OnRewardedFailure;

    // Starts the ad services with the player's advertising consent; never blocks the game.
    void InitAds(bool consent);
    bool IsInitialized() const { return initialized_; }
    bool HasConsent() const { return consent_; }

private:
    bool initialized_ = false;
    bool consent_ = false;
};

}  // namespace game
