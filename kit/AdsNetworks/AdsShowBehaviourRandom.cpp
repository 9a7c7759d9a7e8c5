/*
 * Builds the picker from the given networks, then draws from it; a returned pointer lasts until
 * the next Initialize.
 */
#include "kit/AdsNetworks/AdsShowBehaviourRandom.h"

namespace pivra::AdsNetworks {

void AdsShowBehaviourRandom::Initialize(std::span<const Config::AdsNetworkInfo> networks) {
    _networks.assign(networks.begin(), networks.end());
    _randomPicker.emplace(_networks);
}

const Config::AdsNetworkInfo* AdsShowBehaviourRandom::Next() { return _randomPicker ? _randomPicker->Next() : nullptr; }

}  // namespace pivra::AdsNetworks
