#pragma once
// The adapter of the mediation ad network. Each ad unit kind keeps the callbacks of its
// own show, so an interstitial and a rewarded video never take each other's outcome, and
// every show ends in exactly one callback. A rewarded ad closed before its reward waits
// RewardGraceSeconds before it counts as failed: the network may deliver the reward just
// after the close, and that still pays. Failed loads are retried with a growing wait.
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/sdk/IMediationAds.h"
#include "kit/Ads/AdLoadState.h"
#include "kit/Ads/AdsUnits.h"
#include "kit/Ads/IAdsNetwork.h"

namespace pivra::Ads {

class AdsNetworkApplovinMaxSdk : public IAdsNetwork,
                                 public IHasInterstitial,
                                 public IHasRewardedVideo,
                                 public IHasBanner {
public:
    static constexpr const char* QualifiedName = "pivra.Ads.AdsNetworkApplovinMaxSdk";
    static constexpr float RewardGraceSeconds = 1.f;

    // Ad unit ids the glue sets before the kit starts (the network's account ids).
    static inline std::string _interstitialAdUnitIdentifier = "_interstitial_unit_";
    static inline std::string _rewardedAdUnitIdentifier = "_rewarded_unit_";
    static inline std::string _bannerAdUnitIdentifier = "_banner_unit_";
    // The network's SDK key: a build setting, empty unless the build gives one.
    static std::string _sdkKey;
    static inline engine::Event<> OnFinishedSdkInitialization = engine::Event<>::WithEmptyHandler();

    // Any value other than the three units changes nothing.
    static void SetIdForAdUnit(AdsUnits unit, std::string id);
    static void OverrideSdkKey(std::string sdkKey);
    // The settings back to their start values and the notice to its empty handler (tests).
    static void ResetSettings();

    void Initialize() override;
    bool ShowInterstitial(Action onCompleted, Action onFailed) override;
    void PreloadInterstitial() override { Preload(AdsUnits::Interstitial); }
    bool HasInterstitial() override;
    bool ShowRewardedVideo(Action onCompleted, Action onFailed) override;
    void PreloadRewardedVideos() override { Preload(AdsUnits::Rewarded); }
    bool HasRewardedVideo() override;
    void ShowBanner() override;
    void HideBanner() override;

    void OnSdkInitialized();
    void OnRewardedAdLoaded(const std::string& unitId);
    void OnRewardedAdLoadFailed(const std::string& unitId, const engine::sdk::MediationErrorInfo& error);
    void OnRewardedAdDisplayFailed(const std::string& unitId, const engine::sdk::MediationErrorInfo& error);
    void OnRewardedAdHidden(const std::string& unitId);
    void OnRewardedAdReceivedReward(const std::string& unitId);
    void OnInterstitialAdLoaded(const std::string& unitId);
    void OnInterstitialAdLoadFailed(const std::string& unitId, const engine::sdk::MediationErrorInfo& error);
    void OnInterstitialAdDisplayFailed(const std::string& unitId, const engine::sdk::MediationErrorInfo& error);
    void OnInterstitialAdHidden(const std::string& unitId);

    // A load of the unit is under way or waits for its retry.
    bool IsLoading(AdsUnits unit) const;

private:
    // The callback pair of one show.
    struct PendingShow {
        Action _onCompleted;
        Action _onFailed;
    };
    struct UnitState {
        AdLoadState load;
        std::shared_ptr<PendingShow> showing;  // on screen
        std::shared_ptr<PendingShow> closing;  // closed without its reward, within the grace time
    };

    UnitState& State(AdsUnits unit) { return unit == AdsUnits::Rewarded ? rewarded_ : interstitial_; }
    static const std::string& UnitId(AdsUnits unit);
    void Preload(AdsUnits unit);
    void LoadFailed(AdsUnits unit, const engine::sdk::MediationErrorInfo& error);
    bool Show(AdsUnits unit, Action onCompleted, Action onFailed);
    // Ends a pending show with its one outcome.
    static void Finish(std::shared_ptr<PendingShow>& slot, bool completed);

    UnitState interstitial_;
    UnitState rewarded_;
    bool sdkInitialized_ = false;
    bool callbacksSubscribed_ = false;
    std::vector<engine::Subscription> subscriptions_;
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace pivra::Ads
