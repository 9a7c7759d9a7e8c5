/*
 * Walks a stack of networks while a counter holds how many picks the top one has left. The counter
 * belongs to the current top, so each pop or rebuild is followed by StackUpdated.
 */
#include "kit/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndGiven.h"

#include "kit/AdsNetworks/AdsNetworksOrder.h"
#include "kit/Pivra.h"

namespace pivra::AdsNetworks {

void AdsShowBehaviourWeightIsPriorityAndSpecified::Initialize(std::span<const Config::AdsNetworkInfo> networks) {
    _networks = SortedByWeight(networks);
    GenerateStackIfNeed();
}

bool AdsShowBehaviourWeightIsPriorityAndSpecified::GenerateStackIfNeed() {
    if (_networksStacks && !_networksStacks->empty()) return false;
    _networksStacks = BuildNetworksStack(_networks);
    StackUpdated();
    return true;
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::StackUpdated() {
    if (!_networksStacks || _networksStacks->empty()) return;
    const std::string& name = _networksStacks->top().NetworkName;
    // The metadata is read when a network reaches the top, so a count changed later applies from
    // its next turn.
    _currentNetworkLeft = Pivra::HasMetadataKey(name) ? Pivra::GetMetadataValue<int>(name, 0) : 1;
}

const Config::AdsNetworkInfo* AdsShowBehaviourWeightIsPriorityAndSpecified::Next() {
    // One fresh stack may be walked through within a pick; a second one would hold the
    // same counts, so the walk ends there.
    bool rebuilt = false;
    // With A on top at count 2 and B below without an entry, the picks run A, A, B, A. If both
    // counts are 0, the old stack and one fresh stack are emptied, and the second rebuild ends the
    // loop with null.
    while (true) {
        if (GenerateStackIfNeed()) {
            if (rebuilt) return nullptr;
            rebuilt = true;
        }
        if (_networksStacks->empty()) return nullptr;  // a group without networks
        if (_currentNetworkLeft >= 1) {
            --_currentNetworkLeft;
            return &_networksStacks->top();
        }
        _networksStacks->pop();
        StackUpdated();
    }
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::ReportNetworkFail(const Config::AdsNetworkInfo&) {
    if (_networksStacks && !_networksStacks->empty()) {
        // The failed network's remaining picks are dropped with it.
        _networksStacks->pop();
        StackUpdated();
    }
    GenerateStackIfNeed();
}

}  // namespace pivra::AdsNetworks
