#pragma once
// Our stand-in for the mediation ad network: loads answer after a while with an ad or
// "no fill", shows put up the full-screen placeholder (AdScreen), banners are kept as
// state a window can draw, and every call and notice is written to
// "ads_mediation.jsonl" in the SDK data folder, the ad unit ids (account ids) masked.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/IMediationAds.h"

namespace engine::sdk {

struct BannerState {
    BannerPosition position = BannerPosition::BottomCenter;
    AdColor background;
    bool visible = false;
};

class LocalMediationAds : public IMediationAds {
public:
    LocalMediationAds();

    void SetSdkKey(const std::string& sdkKey) override;
    void SetHasUserConsent(bool consent) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(const std::string& unitId) override { Load(AdFormat::Interstitial, unitId); }
    bool IsInterstitialReady(const std::string& unitId) const override { return IsReady(unitId); }
    void ShowInterstitial(const std::string& unitId, const std::string& placement = {},
                          const std::string& customData = {}) override;
    void LoadRewardedAd(const std::string& unitId) override { Load(AdFormat::Rewarded, unitId); }
    bool IsRewardedAdReady(const std::string& unitId) const override { return IsReady(unitId); }
    void ShowRewardedAd(const std::string& unitId, const std::string& placement = {},
                        const std::string& customData = {}) override;

    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unitId, AdColor color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;

    void SetDefaultBehaviour(AdBehaviour behaviour) { defaultBehaviour_ = behaviour; }
    void SetBehaviour(const std::string& unitId, AdBehaviour behaviour) { behaviours_[unitId] = behaviour; }
    // The last consent given; none before the first.
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    // The banners that exist, for a window to draw.
    const std::map<std::string, BannerState>& Banners() const { return banners_; }
    const EventLog& Events() const { return log_; }

    static constexpr const char* kNetworkName = "mediation";

private:
    const AdBehaviour& BehaviourFor(const std::string& unitId) const;
    MediationAdEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }
    bool IsReady(const std::string& unitId) const;
    void Load(AdFormat format, const std::string& unitId);
    void Show(AdFormat format, const std::string& unitId, const std::string& placement);
    void DisplayFailedLater(AdFormat format, const std::string& unitId, int code, std::string message);

    std::shared_ptr<void> token_ = std::make_shared<int>(0);
    EventLog log_;
    AdBehaviour defaultBehaviour_;
    std::map<std::string, AdBehaviour> behaviours_;
    std::map<std::string, bool> ready_;
    std::map<std::string, BannerState> banners_;
    std::optional<bool> hasUserConsent_;
    bool initialized_ = false;
};

}  // namespace engine::sdk
