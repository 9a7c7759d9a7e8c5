/*
 * Reads one integer from the metadata and turns it into a new strategy object. The caller owns it
 * and has to call Initialize before Next can offer a network.
 */
#include "kit/AdsNetworks/AdsShowBehaviourFactory.h"

#include "kit/AdsNetworks/AdsShowBehaviourRandom.h"
#include "kit/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"
#include "kit/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"
#include "kit/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndGiven.h"
#include "kit/Pivra.h"
#include "kit/PivraSettings.h"

namespace pivra::AdsNetworks {

std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create() {
    const char* key = PivraSettings::AdsBehaviourKey;
    // The choice is made once per call, so the metadata must be in place before it; strategies
    // already created keep their order.
    const int showType = Pivra::HasMetadataKey(key) ? Pivra::GetMetadataValue<int>(key, 0) : 0;
    switch (showType) {
        case 1: return std::make_unique<AdsShowBehaviourWeightIsPriority>();
        case 2: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndSpecified>();
        case 3: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndForce>();
        default: return std::make_unique<AdsShowBehaviourRandom>();
    }
}

}  // namespace pivra::AdsNetworks
