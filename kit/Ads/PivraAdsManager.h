#pragma once
// The kit's ad facade. It paces interstitials per location with the delays of the remote
// configuration, lets the networks system choose the network of each try (up to
// MaxShowTries a request) and reports each outcome back to it. Without a parsed
// configuration it falls back to the adapter registry, paced by the defaults.
// Initialize runs at the end of the kit's configuration step, on success and on failure.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "kit/Ads/AdsManager.h"
#include "kit/Ads/IAdsNetwork.h"

namespace pivra::Ads {

class PivraAdsManager {
public:
    static constexpr int MaxShowTries = 10;
    static constexpr const char* DefaultLocation = "gameover";

    static void Initialize();
    static bool Initialized() { return initialized_; }

    // Which adapter class serves a network name of the configuration; the first
    // registration of a name stays.
    static void SetIdForAd(const std::string& id, std::type_index adapterClass);
    template <class T>
    static void SetIdForAd(const std::string& id) {
        SetIdForAd(id, typeid(T));
    }

    static bool ShowInterstitial(Action onCompleted, Action onFailed, const std::string& location);
    static bool ShowRewardedVideo(Action onCompleted, Action onFailed);
    static void ResetInterstitialTimer(const std::string& location);
    static bool CanShowInterstitial(const std::string& location);
    static bool HasInterstitial(const std::string& location);
    static bool HasRewardedVideo();
    // -1 for a location never asked about; otherwise the seconds left, not below 0.
    static float GetInterstitialTimeLeftToShow(const std::string& location);
    static bool ShowBanner();
    static void HideBanner();

    // The location's entry: the earliest engine time of its next interstitial, -1 for
    // never; absent before its first query.
    static std::optional<float> NextInterstitialTime(const std::string& location);

    // Uninitialised, no names and no pacing entries, the registry emptied (tests).
    static void Reset();

private:
    static bool ShowDefaultInterstitial(Action onCompleted, Action onFailed, const std::string& location);
    static float GetInterstitialDelay(const std::string& location);
    static float CalculateNextInterstitialTimeForLocation(const std::string& location);
    static IHasInterstitial* GetInterstitialNetworkByName(std::string_view name);
    static IHasRewardedVideo* GetRewardedNetworkByName(std::string_view name);
    static void LogNotReady(const std::string& location);

    static inline std::map<std::string, std::type_index, std::less<>> IdMap;
    static inline std::map<std::string, float> NextInterstitialsTimesMap;
    static inline AdsManagerCachedComponentsBundle _cachedComponents;
    static inline bool initialized_ = false;
};

}  // namespace pivra::Ads
