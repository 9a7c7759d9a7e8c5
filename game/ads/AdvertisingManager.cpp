#include "game/ads/AdvertisingManager.h"

namespace game {

void AdvertisingManager::InitAds(bool consent) {
    consent_ = consent;
    initialized_ = true;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AdvertisingManager)
