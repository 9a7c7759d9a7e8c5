#pragma once
// The order strategy of one ad-type group: which configured network to try next, told
// of the outcome of each try.
#include <span>

#include "kit/Config/Configuration.h"

namespace pivra::AdsNetworks {

class IAdsShowBehaviour {
public:
    virtual ~IAdsShowBehaviour() = default;
    virtual void Initialize(std::span<const Config::AdsNetworkInfo> networks) = 0;
    virtual void ReportNetworkSuccess(const Config::AdsNetworkInfo& network) = 0;
    virtual void ReportNetworkFail(const Config::AdsNetworkInfo& network) = 0;
    // Null when the strategy has no network to offer.
    virtual const Config::AdsNetworkInfo* Next() = 0;
};

}  // namespace pivra::AdsNetworks
