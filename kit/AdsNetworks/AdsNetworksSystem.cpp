/*
 * Sorts the configured networks into one group per ad type and passes picks and reports to that
 * group's strategy. The constructor does all the building, in a fixed order: group, finalize, then
 * derive the supported types and networks. Afterwards a call by type name finds its group, and the
 * strategy either names the next network or learns how the last one did. An unknown type or an
 * empty pick gives id -1 with an empty name instead of an exception.
 */
#include "kit/AdsNetworks/AdsNetworksSystem.h"

#include <algorithm>

#include "kit/AdsNetworks/AdsShowBehaviourFactory.h"
#include "kit/Utils/Logger.h"

namespace pivra::AdsNetworks {

using Config::AdsNetworkInfo;
using Utils::Logger;

void AdsNetworksGroup::FinalizeInitialization() {
    // The strategy receives the group's complete list, so this must run after the last network has
    // been added.
    if (_showBehaviour) _showBehaviour->Initialize(Networks);
    // Cleared first, so a second call does not double the list.
    CachedNetworks.clear();
    for (const auto& n : Networks) CachedNetworks.push_back({n.Id, n.NetworkName});
}

// Null when the group has no strategy or the strategy has no network to offer.
const AdsNetworkInfo* AdsNetworksGroup::Next() { return _showBehaviour ? _showBehaviour->Next() : nullptr; }

void AdsNetworksGroup::ReportNetworkSuccess(const AdsNetworkInfo& network) {
    if (_showBehaviour) _showBehaviour->ReportNetworkSuccess(network);
}

void AdsNetworksGroup::ReportNetworkFail(const AdsNetworkInfo& network) {
    if (_showBehaviour) _showBehaviour->ReportNetworkFail(network);
}

AdsNetworksSystem::AdsNetworksSystem(std::vector<AdsNetworkInfo> networks) {
    GroupNetworks(networks);
    // A separate pass after grouping: networks of one type may be scattered over the
    // configuration, and a group is complete only when the whole list has been read.
    for (auto& group : _groups) group.FinalizeInitialization();
    // Moved only now, since grouping copies from the list, and before BuildSupportedAdsNetworks,
    // which reads the member.
    _allNetworks = std::move(networks);
    BuildSupportedAdsTypes();
    BuildSupportedAdsNetworks();
}

// Groups keep the order in which their types first appear. Entries (type 1, A), (type 2, A), (type
// 1, B) give group 1 with A and B, and group 2 with A. The first entry of a type also supplies the
// group's name.
void AdsNetworksSystem::GroupNetworks(const std::vector<AdsNetworkInfo>& networks) {
    for (const auto& network : networks) {
        auto group =
            std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.TypeId == network.TypeId; });
        if (group == _groups.end()) {
            AdsNetworksGroup created;
            created.TypeId = network.TypeId;
            created.TypeName = network.TypeName;
            // Read at this moment: every group gets the strategy the metadata names now.
            created._showBehaviour = AdsShowBehaviourFactory::Create();
            _groups.push_back(std::move(created));
            // The iterator is fetched again, as push_back may invalidate the one from the search.
            group = std::prev(_groups.end());
        }
        group->Networks.push_back(network);
    }
}

void AdsNetworksSystem::BuildSupportedAdsTypes() {
    for (const auto& g : _groups) _supportedAdsTypes.push_back({g.TypeId, g.TypeName});
}

void AdsNetworksSystem::BuildSupportedAdsNetworks() {
    for (const auto& n : _allNetworks) {
        // A network serving several ad types is listed once, under the name of its first entry.
        const bool known = std::any_of(_supportedAdsNetworks.begin(), _supportedAdsNetworks.end(),
                                       [&](const auto& s) { return s.NetworkId == n.Id; });
        if (!known) _supportedAdsNetworks.push_back({n.Id, n.NetworkName});
    }
}

AdsNetworksGroup* AdsNetworksSystem::FindGroup(std::string_view adTypeName) {
    const auto it =
        std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.TypeName == adTypeName; });
    if (it != _groups.end()) return &*it;
    Logger::Error("couldn't find ad type by name: " + std::string(adTypeName));
    return nullptr;
}

const AdsNetworksGroup* AdsNetworksSystem::FindGroup(std::string_view adTypeName) const {
    // The cast only reuses the lookup; the other overload changes nothing in the system.
    return const_cast<AdsNetworksSystem*>(this)->FindGroup(adTypeName);
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(int adTypeId) {
    const auto it = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.TypeId == adTypeId; });
    const AdsNetworkInfo* info = it != _groups.end() ? it->Next() : nullptr;
    // An unknown type id and a strategy without a pick end here alike, with the same result.
    if (!info) {
        Logger::Error("couldn't find ad type by id.");
        return {-1, ""};
    }
    return {info->Id, info->NetworkName};
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(std::string_view adTypeName) {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    if (!group) return {-1, ""};
    // The name is resolved to an id first, so both overloads share one way of picking and failing.
    return NextAdNetworkForType(group->TypeId);
}

const std::vector<SupportedAdsNetwork>* AdsNetworksSystem::GetSupportedAdsNetworksForType(
    std::string_view adTypeName) const {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    // Points into the group and is valid only as long as this system. Null means an unknown type;
    // a group that exists holds at least one network.
    return group ? &group->CachedNetworks : nullptr;
}

void AdsNetworksSystem::Report(std::string_view adTypeName, std::string_view networkName,
                               void (AdsNetworksGroup::*report)(const AdsNetworkInfo&)) {
    AdsNetworksGroup* group = FindGroup(adTypeName);
    if (!group) return;
    // A name the group does not hold (the empty name of a failed pick) is no report.
    const auto it = std::find_if(group->Networks.begin(), group->Networks.end(),
                                 [&](const auto& n) { return n.NetworkName == networkName; });
    // The strategy gets the group's own entry, found by name; if a name occurs twice in the group,
    // the first entry is reported.
    if (it != group->Networks.end()) (group->*report)(*it);
}

void AdsNetworksSystem::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &AdsNetworksGroup::ReportNetworkSuccess);
}

void AdsNetworksSystem::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &AdsNetworksGroup::ReportNetworkFail);
}

}  // namespace pivra::AdsNetworks
