/*
 * Sorts the networks once, then walks that list in a ring.
 */
#include "kit/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"

#include <algorithm>

#include "kit/AdsNetworks/AdsNetworksOrder.h"

namespace pivra::AdsNetworks {

void AdsShowBehaviourWeightIsPriority::Initialize(std::span<const Config::AdsNetworkInfo> networks) {
    _networks = SortedByWeight(networks);
}

const Config::AdsNetworkInfo* AdsShowBehaviourWeightIsPriority::Next() {
    if (_networks.empty()) return nullptr;
    const int count = static_cast<int>(_networks.size());
    // Initialize leaves the index as it is, so the clamp keeps it within a list that became
    // shorter.
    const int i = std::clamp(_currentIndex, 0, count - 1);
    // With three networks the index runs 0, 1, 2, 0.
    _currentIndex = _currentIndex + 1 >= count ? 0 : _currentIndex + 1;
    return &_networks[static_cast<size_t>(i)];
}

}  // namespace pivra::AdsNetworks
