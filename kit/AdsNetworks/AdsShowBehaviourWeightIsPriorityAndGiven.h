#pragma once
// A stack of the networks, lowest weight on top; each network is used as many times in
// a row as the metadata entry named after it says (1 when absent, 0 when unreadable),
// and left at once when it fails. When no network has a count of 1 or more there is no
// pick, rather than a search without end.
#include <optional>
#include <stack>
#include <vector>

#include "kit/AdsNetworks/IAdsShowBehaviour.h"

namespace pivra::AdsNetworks {

class AdsShowBehaviourWeightIsPriorityAndSpecified : public IAdsShowBehaviour {
public:
    void Initialize(std::span<const Config::AdsNetworkInfo> networks) override;
    void ReportNetworkSuccess(const Config::AdsNetworkInfo&) override {}
    void ReportNetworkFail(const Config::AdsNetworkInfo& network) override;
    const Config::AdsNetworkInfo* Next() override;

private:
    // True when it built a new stack.
    bool GenerateStackIfNeed();
    void StackUpdated();

    std::vector<Config::AdsNetworkInfo> _networks;
    int _currentNetworkLeft = 0;
    std::optional<std::stack<Config::AdsNetworkInfo>> _networksStacks;
};

}  // namespace pivra::AdsNetworks
