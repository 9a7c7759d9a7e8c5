#pragma once
// The configured view of the ad networks: grouped by ad type in order of first
// appearance, each group with its order strategy. Lookups that find nothing are logged
// and answered with a neutral value; nothing reaches the caller.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/AdsNetworks/IAdsShowBehaviour.h"
#include "kit/Config/Configuration.h"

namespace pivra::AdsNetworks {

struct SupportedAdsType {
    int TypeId = 0;
    std::string TypeName;
    bool operator==(const SupportedAdsType&) const = default;
};

struct SupportedAdsNetwork {
    int NetworkId = -1;
    std::string NetworkName;
    bool operator==(const SupportedAdsNetwork&) const = default;
};

struct AdsNetworksGroup {
    int TypeId = 0;
    std::string TypeName;
    std::vector<Config::AdsNetworkInfo> Networks;
    // The group's strategy; without one the group offers no network.
    std::unique_ptr<IAdsShowBehaviour> _showBehaviour;
    std::vector<SupportedAdsNetwork> CachedNetworks;

    void FinalizeInitialization();
    const Config::AdsNetworkInfo* Next();
    void ReportNetworkSuccess(const Config::AdsNetworkInfo& network);
    void ReportNetworkFail(const Config::AdsNetworkInfo& network);
};

class AdsNetworksSystem {
public:
    explicit AdsNetworksSystem(std::vector<Config::AdsNetworkInfo> networks);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return _supportedAdsTypes; }
    const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() const { return _supportedAdsNetworks; }

    SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    // Null for a type no group has.
    const std::vector<SupportedAdsNetwork>* GetSupportedAdsNetworksForType(std::string_view adTypeName) const;
    void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

private:
    void GroupNetworks(const std::vector<Config::AdsNetworkInfo>& networks);
    void BuildSupportedAdsTypes();
    void BuildSupportedAdsNetworks();
    void Report(std::string_view adTypeName, std::string_view networkName,
                void (AdsNetworksGroup::*report)(const Config::AdsNetworkInfo&));
    AdsNetworksGroup* FindGroup(std::string_view adTypeName);
    const AdsNetworksGroup* FindGroup(std::string_view adTypeName) const;

    std::vector<AdsNetworksGroup> _groups;
    std::vector<Config::AdsNetworkInfo> _allNetworks;
    std::vector<SupportedAdsType> _supportedAdsTypes;
    std::vector<SupportedAdsNetwork> _supportedAdsNetworks;
};

}  // namespace pivra::AdsNetworks
