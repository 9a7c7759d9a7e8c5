#pragma once
// Cycles through the networks from the highest weight down, whatever the outcomes.
#include <vector>

#include "kit/AdsNetworks/IAdsShowBehaviour.h"

namespace pivra::AdsNetworks {

class AdsShowBehaviourWeightIsPriority : public IAdsShowBehaviour {
public:
    void Initialize(std::span<const Config::AdsNetworkInfo> networks) override;
    void ReportNetworkSuccess(const Config::AdsNetworkInfo&) override {}
    void ReportNetworkFail(const Config::AdsNetworkInfo&) override {}
    const Config::AdsNetworkInfo* Next() override;

private:
    std::vector<Config::AdsNetworkInfo> _networks;
    int _currentIndex = 0;
};

}  // namespace pivra::AdsNetworks
