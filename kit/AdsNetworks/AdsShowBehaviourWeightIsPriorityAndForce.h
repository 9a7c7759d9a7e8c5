#pragma once
// A stack of the networks, lowest weight on top: the top network is used until it
// fails, and any success starts over from the lowest weight.
#include <optional>
#include <stack>
#include <vector>

#include "kit/AdsNetworks/IAdsShowBehaviour.h"

namespace pivra::AdsNetworks {

class AdsShowBehaviourWeightIsPriorityAndForce : public IAdsShowBehaviour {
public:
    void Initialize(std::span<const Config::AdsNetworkInfo> networks) override;
    void ReportNetworkSuccess(const Config::AdsNetworkInfo& network) override;
    void ReportNetworkFail(const Config::AdsNetworkInfo& network) override;
    const Config::AdsNetworkInfo* Next() override;

private:
    void BuildIfEmpty();

    std::vector<Config::AdsNetworkInfo> _networks;
    std::optional<std::stack<Config::AdsNetworkInfo>> _networksStacks;
};

}  // namespace pivra::AdsNetworks
