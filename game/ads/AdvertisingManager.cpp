#include "game/ads/AdvertisingManager.h"

namespace game {

void AdvertisingManager::InitAds(bool consent) {
    consent_ = consent;
    initialized_ = true;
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
