/*
 * Offers the top of a stack built from the sorted networks, and refills the stack from that list
 * whenever it runs empty.
 */
#include "kit/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"

#include "kit/AdsNetworks/AdsNetworksOrder.h"

namespace pivra::AdsNetworks {

void AdsShowBehaviourWeightIsPriorityAndForce::Initialize(std::span<const Config::AdsNetworkInfo> networks) {
    _networks = SortedByWeight(networks);
    BuildIfEmpty();
}

void AdsShowBehaviourWeightIsPriorityAndForce::BuildIfEmpty() {
    if (!_networksStacks || _networksStacks->empty()) _networksStacks = BuildNetworksStack(_networks);
}

const Config::AdsNetworkInfo* AdsShowBehaviourWeightIsPriorityAndForce::Next() {
    BuildIfEmpty();
    // Still empty after the rebuild means there are no networks at all. The pointer is to the
    // stack's own element and ends with the next pop or rebuild.
    return _networksStacks->empty() ? nullptr : &_networksStacks->top();
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkSuccess(const Config::AdsNetworkInfo&) {
    _networksStacks = BuildNetworksStack(_networks);
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkFail(const Config::AdsNetworkInfo&) {
    // Pops whatever is on top without comparing it with the reported network.
    if (_networksStacks && !_networksStacks->empty()) _networksStacks->pop();
    BuildIfEmpty();
}

}  // namespace pivra::AdsNetworks
