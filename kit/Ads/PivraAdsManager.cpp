/*
 * Decides whether an interstitial may appear now, then tries networks until one adapter accepts
 * the show. Pacing lives in a map from location to earliest engine time: the first query creates
 * the entry and an accepted show moves it on. Once initialized, Pivra names the network for each
 * attempt, FindAdapter turns that name into an adapter from the cached bundle, and the outcome is
 * reported before the next attempt. Until then shows and readiness queries go to AdsManager. All
 * of this state is static and lasts until Reset.
 */
#include "kit/Ads/PivraAdsManager.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/time/Time.h"
#include "kit/Pivra.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/Logger.h"
#include "kit/Utils/NumberText.h"

namespace pivra::Ads {

using Utils::Logger;

namespace {

float Now() { return engine::Time::time(); }

// A pacing value in seconds, decimals kept ("30.5"). A value that is no number ("30s",
// "abc") is passed over as if it were absent, logged: read as 0 it would show an ad at
// every chance, where the server only sent a typo.
std::optional<float> PacingSeconds(const std::string& key) {
    // An absent key is silent, as it is the normal case for optional settings; the caller moves on
    // to its next fallback.
    const auto raw = Pivra::GetMetadataValueRaw(key);
    if (!raw) return std::nullopt;
    std::string error;
    const auto value = Utils::NumberText::ToDouble(raw, &error);
    if (value && std::isfinite(*value)) {
        // Converting a double beyond float's range is undefined, so the value is clamped first:
        // "1e300" becomes the largest float, in effect an endless wait, and "-1e300" stays
        // negative. NaN has to be rejected earlier, since clamp would let it through.
        constexpr double largest = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(*value, -largest, largest));
    }
    Logger::Error("pacing value " + key + " is no number of seconds (" + (value ? "not finite" : error) +
                  "); the default pacing stays");
    return std::nullopt;
}

// The adapter of a configured network name: the class registered for the name, or else
// the class whose dotted name is the network name.
template <class Adapter>
Adapter* FindAdapter(const std::vector<Adapter*>& adapters, std::string_view name,
                     const std::map<std::string, std::type_index, std::less<>>& idMap) {
    // A registered name is final: if no adapter of the mapped class is in the list the result is
    // null, and the class name is not tried. The typeid of the dereferenced adapter gives its
    // concrete class, which needs non-null entries in the list.
    if (const auto mapped = idMap.find(name); mapped != idMap.end()) {
        for (Adapter* adapter : adapters)
            if (std::type_index(typeid(*adapter)) == mapped->second) return adapter;
        return nullptr;
    }
    for (Adapter* adapter : adapters)
        if (AdsManager::QualifiedClassName(typeid(*adapter)) == name) return adapter;
    return nullptr;
}

}  // namespace

void PivraAdsManager::Initialize() {
    // The registry is started before any check, because the fallback paths use it even when the
    // kit itself is not ready.
    AdsManager::Initialize();
    if (initialized_) return;
    if (!Pivra::Initialized()) {
        Logger::Error("pivra plugin is not initialized! Call Pivra.Initialize first.");
        // The flag stays false, so a later call, made once the kit is initialized, can still
        // succeed.
        return;
    }
    // Lookups by name search this bundle, not the registry, so it is filled before the flag opens
    // the paths that use it.
    _cachedComponents = AdsManager::GetCachedComponentsBundle();
    initialized_ = true;
    Logger::Info("PivraAdsManagers successfully initialized");
}

void PivraAdsManager::SetIdForAd(const std::string& id, std::type_index adapterClass) {
    if (IdMap.contains(id)) {
        Logger::Error(id + " is already set!");
        return;
    }
    IdMap.emplace(id, adapterClass);
}

IHasInterstitial* PivraAdsManager::GetInterstitialNetworkByName(std::string_view name) {
    return FindAdapter(_cachedComponents.InterstitialsNetworks, name, IdMap);
}

IHasRewardedVideo* PivraAdsManager::GetRewardedNetworkByName(std::string_view name) {
    return FindAdapter(_cachedComponents.RewardedVideos, name, IdMap);
}

float PivraAdsManager::GetInterstitialDelay(const std::string& location) {
    std::string locationKey = PivraSettings::InterstitialDelayKeyLocationTemplate;
    // The template has to contain "{0}"; without it find returns npos and replace throws.
    locationKey.replace(locationKey.find("{0}"), 3, location);
    // The location's own value wins over the general one, even when negative. With -1 for one
    // location and 30 in general, that location is switched off and the others wait 30 seconds.
    if (const auto seconds = PacingSeconds(locationKey)) return *seconds;
    return PacingSeconds(PivraSettings::InterstitialDelayKey).value_or(PivraSettings::DefaultInterstitialDelay);
}

float PivraAdsManager::CalculateNextInterstitialTimeForLocation(const std::string& location) {
    const float delay = GetInterstitialDelay(location);
    // Every negative delay becomes the single mark -1. Added to the clock instead, a delay of -5
    // at time 100 would give 95, a time already reached.
    return delay < 0 ? -1.f : Now() + delay;
}

bool PivraAdsManager::CanShowInterstitial(const std::string& location) {
    auto entry = NextInterstitialsTimesMap.find(location);
    // The query itself creates the entry. With the default of 60, a location first asked about at
    // engine time 20 opens at 60, and one first asked about at 200 is open at once.
    if (entry == NextInterstitialsTimesMap.end()) {
        // The first-boot value is an engine time, not a wait from this query.
        const float first = GetInterstitialDelay(location) < 0
                                ? -1.f
                                : PacingSeconds(PivraSettings::InterstitialFirstBootKey).value_or(60.f);
        entry = NextInterstitialsTimesMap.emplace(location, first).first;
    }
    // The second test is needed because the clock is past -1 from the start, so the first alone
    // would let a switched-off location through.
    return Now() >= entry->second && entry->second >= 0;
}

void PivraAdsManager::ResetInterstitialTimer(const std::string& location) {
    // The delay is read again at each reset, so a changed setting takes effect here, while entries
    // already stored keep their time. With a delay of 30, a reset at 100 stores 130.
    NextInterstitialsTimesMap[location] = CalculateNextInterstitialTimeForLocation(location);
}

std::optional<float> PivraAdsManager::NextInterstitialTime(const std::string& location) {
    // Looked up with find, because operator[] would insert 0 and so open the location without its
    // first-boot wait.
    const auto it = NextInterstitialsTimesMap.find(location);
    if (it == NextInterstitialsTimesMap.end()) return std::nullopt;
    return it->second;
}

void PivraAdsManager::LogNotReady(const std::string& location) {
    // Call this only after CanShowInterstitial has created the entry, since operator[] would add a
    // missing one as 0. For a switched-off location the logged number is negative.
    const float left = NextInterstitialsTimesMap[location] - Now();
    Logger::Info("Interstitial " + location + " is not ready! " + fmt::format("{}", left) + "s to display ad");
}

bool PivraAdsManager::ShowInterstitial(Action onCompleted, Action onFailed, const std::string& location) {
    if (!initialized_) {
        Logger::Info("PivraAdsManager is not initialized!");
        return ShowDefaultInterstitial(std::move(onCompleted), std::move(onFailed), DefaultLocation);
    }
    const char* type = PivraSettings::InterstitialAdTypeString;
    if (!Pivra::IsAdTypeSupported(type)) {
        Logger::Error(std::string(type) + " is not enabled for this application!");
        if (onFailed) onFailed();
        return false;
    }
    if (!CanShowInterstitial(location)) {
        // LogNotReady relies on the entry that the check just above has made sure of.
        LogNotReady(location);
        if (onFailed) onFailed();
        return false;
    }
    for (int attempt = 0; attempt < MaxShowTries; ++attempt) {
        const auto network = Pivra::NextAdNetworkForType(std::string_view(type));
        IHasInterstitial* adapter = GetInterstitialNetworkByName(network.NetworkName);
        // The callbacks are passed as copies, not moved, because a refusing adapter would
        // otherwise leave empty functions for the next attempt. A name without an adapter uses up
        // an attempt just like a refusal.
        if (adapter && adapter->ShowInterstitial(onCompleted, onFailed)) {
            Pivra::ReportAdNetworkSuccess(type, network.NetworkName);
            // Only an accepted show restarts the wait, at the moment of acceptance and not when
            // the ad closes. After failed attempts the location stays open.
            ResetInterstitialTimer(location);
            return true;
        }
        Pivra::ReportAdNetworkFail(type, network.NetworkName);
        Logger::Error(fmt::format("Cant show {0}", network.NetworkName));
    }
    // An adapter that returns false runs no callback, so the failure of the whole request is told
    // once, here.
    if (onFailed) onFailed();
    return false;
}

bool PivraAdsManager::ShowDefaultInterstitial(Action onCompleted, Action onFailed, const std::string& location) {
    if (CanShowInterstitial(location)) {
        // The timer moves on even when no adapter takes the show.
        NextInterstitialsTimesMap[location] = CalculateNextInterstitialTimeForLocation(location);
        return AdsManager::ShowInterstitial(std::move(onCompleted), std::move(onFailed));
    }
    if (onFailed) onFailed();
    return false;
}

bool PivraAdsManager::ShowRewardedVideo(Action onCompleted, Action onFailed) {
    if (!initialized_) {
        Logger::Info("PivraManager is not initialized!");
        return AdsManager::ShowRewardedVideo(std::move(onCompleted), std::move(onFailed));
    }
    const char* type = PivraSettings::RewardedAdTypeString;
    if (!Pivra::IsAdTypeSupported(type)) {
        Logger::Error(fmt::format("{0} is not enabled for this application!", type));
        return false;
    }
    // The same attempts as for an interstitial, but without location or timer: rewarded videos are
    // not paced.
    for (int attempt = 0; attempt < MaxShowTries; ++attempt) {
        const auto network = Pivra::NextAdNetworkForType(std::string_view(type));
        IHasRewardedVideo* adapter = GetRewardedNetworkByName(network.NetworkName);
        if (adapter && adapter->ShowRewardedVideo(onCompleted, onFailed)) {
            Pivra::ReportAdNetworkSuccess(type, network.NetworkName);
            return true;
        }
        Pivra::ReportAdNetworkFail(type, network.NetworkName);
        Logger::Error(
            fmt::format("Cant show {0}, implementation found: {1}", network.NetworkName, adapter ? "True" : "False"));
    }
    if (onFailed) onFailed();
    return false;
}

bool PivraAdsManager::HasInterstitial(const std::string& location) {
    if (!initialized_) return AdsManager::HasInterstitial();
    if (!CanShowInterstitial(location)) {
        LogNotReady(location);
        return false;
    }
    const auto networks = Pivra::GetSupportedAdsNetworksForType(PivraSettings::InterstitialAdTypeString);
    if (!networks) return false;
    // One ready adapter among the networks of this type is enough. The show picks its network
    // separately, so the first one tried need not be the ready one.
    return std::any_of(networks->begin(), networks->end(), [](const auto& n) {
        IHasInterstitial* adapter = GetInterstitialNetworkByName(n.NetworkName);
        return adapter && adapter->HasInterstitial();
    });
}

bool PivraAdsManager::HasRewardedVideo() {
    if (!initialized_) return AdsManager::HasRewardedVideo();
    const auto networks = Pivra::GetSupportedAdsNetworksForType(PivraSettings::RewardedAdTypeString);
    if (!networks) return false;
    return std::any_of(networks->begin(), networks->end(), [](const auto& n) {
        IHasRewardedVideo* adapter = GetRewardedNetworkByName(n.NetworkName);
        return adapter && adapter->HasRewardedVideo();
    });
}

float PivraAdsManager::GetInterstitialTimeLeftToShow(const std::string& location) {
    // A pure query: an unknown location gets no entry, so asking does not fix its first-boot time.
    const auto it = NextInterstitialsTimesMap.find(location);
    if (it == NextInterstitialsTimesMap.end()) return -1.f;
    return std::max(0.f, it->second - Now());
}

bool PivraAdsManager::ShowBanner() {
    AdsManager::ShowBanner();
    // True on each call; it tells nothing about whether a banner appeared.
    return true;
}

void PivraAdsManager::HideBanner() { AdsManager::HideBanner(); }

void PivraAdsManager::Reset() {
    initialized_ = false;
    IdMap.clear();
    NextInterstitialsTimesMap.clear();
    // The cached adapter pointers are dropped before the registry is emptied, so none outlives its
    // entry there.
    _cachedComponents = {};
    AdsManager::Reset();
}

}  // namespace pivra::Ads
