#pragma once
// The orderings the priority strategies share: networks by weight, highest first, equal
// weights in configuration order; and the stack built from that order, whose top is the
// LOWEST weight, so popping walks up towards the highest.
#include <span>
#include <stack>
#include <vector>

#include "kit/Config/Configuration.h"

namespace pivra::AdsNetworks {

std::vector<Config::AdsNetworkInfo> SortedByWeight(std::span<const Config::AdsNetworkInfo> networks);
std::stack<Config::AdsNetworkInfo> BuildNetworksStack(const std::vector<Config::AdsNetworkInfo>& sorted);

}  // namespace pivra::AdsNetworks
