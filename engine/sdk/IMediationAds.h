#pragma once
// The mediation ad network's SDK as the game's adapter uses it: initialise, then per ad
// unit id load, ask ready and show interstitials and rewarded ads, and a banner. Results
// arrive later on the main thread as notices per format.
#include <string>

#include "engine/events/Event.h"

namespace engine::sdk {

struct MediationErrorInfo {
    int code = 0;
    std::string message;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct AdColor {
    float r = 0, g = 0, b = 0, a = 1;
};

// The notices of one ad format, each with the ad unit id.
struct MediationAdEvents {
    Event<std::string> OnAdLoadedEvent;
    Event<std::string, MediationErrorInfo> OnAdLoadFailedEvent;
    Event<std::string> OnAdDisplayedEvent;
    Event<std::string, MediationErrorInfo> OnAdDisplayFailedEvent;
    Event<std::string> OnAdHiddenEvent;
    Event<std::string> OnAdReceivedRewardEvent;  // rewarded ads only
};

class IMediationAds {
public:
    virtual ~IMediationAds() = default;

    Event<> OnSdkInitializedEvent;
    MediationAdEvents Interstitial;
    MediationAdEvents Rewarded;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // The player's consent to personalised ads; without it the network serves
    // non-personalised ones. May be given before or after initialisation.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId, const std::string& placement = {},
                                  const std::string& customData = {}) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId, const std::string& placement = {},
                                const std::string& customData = {}) = 0;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, AdColor color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
};

}  // namespace engine::sdk
