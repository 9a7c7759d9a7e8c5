/*
 * Keeps a copy of the group's networks and hands each draw to a picker that Initialize builds;
 * before that, Next answers null.
 */
#pragma once
// A weighted random draw on every pick; outcomes change nothing.
#include <optional>
#include <vector>

#include "kit/AdsNetworks/IAdsShowBehaviour.h"
#include "kit/AdsNetworks/RandomWeightedPicker.h"

namespace pivra::AdsNetworks {

class AdsShowBehaviourRandom : public IAdsShowBehaviour {
public:
    void Initialize(std::span<const Config::AdsNetworkInfo> networks) override;
    void ReportNetworkSuccess(const Config::AdsNetworkInfo&) override {}
    void ReportNetworkFail(const Config::AdsNetworkInfo&) override {}
    const Config::AdsNetworkInfo* Next() override;

private:
    std::vector<Config::AdsNetworkInfo> _networks;
    // Optional because the picker has no default constructor: it sums the weights once, when it is
    // built.
    std::optional<RandomWeightedPicker<Config::AdsNetworkInfo>> _randomPicker;
};

}  // namespace pivra::AdsNetworks
