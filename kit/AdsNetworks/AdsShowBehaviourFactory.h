#pragma once
// Chooses the order strategy of every ad-type group from the metadata "show_type":
// 1 cycles by weight, 2 uses each network a counted number of times, 3 keeps a network
// until it fails; absent, unreadable or any other value draws at random by weight.
#include <memory>

#include "kit/AdsNetworks/IAdsShowBehaviour.h"

namespace pivra::AdsNetworks {

class AdsShowBehaviourFactory {
public:
    static std::unique_ptr<IAdsShowBehaviour> Create();
};

}  // namespace pivra::AdsNetworks
