#include "game/ads/AdvertisingManager.h"

#include "engine/core/Log.h"
#include "kit/Pivra.h"
#include "kit/PivraSettings.h"

namespace game {

void AdvertisingManager::InitAds(bool consent) {
    consent_ = consent;
    initialized_ = true;
    engine::Log::Info("Initiating Pivra");
    // The kit reports its outcome later, also without a server; it never holds the game back.
    pivra::Pivra::Initialize(pivra::PivraSettings::ApplicationKey(), false);
}

bool AdvertisingManager::TryShowInterstitial(int) {
    ++interstitialRequests_;
    return false;
}

bool AdvertisingManager::TryShowInterstitial() {
    ++interstitialRequests_;
    return false;
}

void AdvertisingManager::ShowReawardedVideo(RewardedType type, int) { OnRewardedFailure.Raise(type); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AdvertisingManager)
