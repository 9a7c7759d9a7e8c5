#include "kit/AdsNetworks/AdsNetworksOrder.h"

#include <algorithm>

#include "kit/AdsNetworks/IWeighted.h"

namespace pivra::AdsNetworks {

using Config::AdsNetworkInfo;

std::vector<AdsNetworkInfo> SortedByWeight(std::span<const AdsNetworkInfo> networks) {
    std::vector<AdsNetworkInfo> sorted(networks.begin(), networks.end());
    // Compared through the effective weight: a NaN would break the strict ordering a sort needs.
    std::stable_sort(sorted.begin(), sorted.end(), [](const AdsNetworkInfo& a, const AdsNetworkInfo& b) {
        return EffectiveWeight(a.Weight) > EffectiveWeight(b.Weight);
    });
    return sorted;
}

std::stack<AdsNetworkInfo> BuildNetworksStack(const std::vector<AdsNetworkInfo>& sorted) {
    std::stack<AdsNetworkInfo> stack;
    for (const auto& network : sorted) stack.push(network);
    return stack;
}

}  // namespace pivra::AdsNetworks
