#pragma once
// The adapter of the engine ad network: keeps one context per ad unit (loaded or not,
// and the callbacks of the show in progress) and turns the SDK's answers into the two
// callbacks of a show. A rewarded video pays only when the SDK reports it completed;
// skipped, it is a failure. An interstitial counts as done however it closed.
#include <map>
#include <memory>
#include <string>

#include "engine/sdk/IEngineAds.h"
#include "kit/Ads/AdLoadState.h"
#include "kit/Ads/AdsUnits.h"
#include "kit/Ads/IAdsNetwork.h"

namespace pivra::Ads {

struct AdUnitContext {
    AdsUnits Unit = AdsUnits::Interstitial;
    Action OnCompleted;
    Action OnFailed;
    bool Ready = false;
    AdLoadState Load;
    // Tells the answers of the show in progress from late ones of an earlier show.
    unsigned ShowId = 0;
};

class AdsNetworkEngineAds : public IAdsNetwork, public IHasInterstitial, public IHasRewardedVideo {
public:
    static constexpr const char* QualifiedName = "pivra.Ads.AdsNetworkEngineAds";

    // Settings the ad glue writes before the kit starts. The game id is the network's
    // account id (a build setting, empty unless given); the unit names are fixed and
    // distinct, since equal ids would share one context.
    static inline std::string GameId;
    static inline std::string AdUnitIntersitial = "Interstitial_Android";
    static inline std::string AdUnitRewarded = "Rewarded_Android";
    static inline std::string AdUnitBanner = "Banner_Android";

    static void SetGameId(std::string gameId) { GameId = std::move(gameId); }
    // Any value other than the three units changes nothing.
    static void SetAdUnitId(AdsUnits unit, std::string id);
    // The settings back to their start values (tests).
    static void ResetSettings();

    void Initialize() override;
    bool ShowInterstitial(Action onComplete, Action onFailed) override;
    void PreloadInterstitial() override { Preload(AdUnitIntersitial); }
    bool HasInterstitial() override { return IsAdUnitReady(AdUnitIntersitial); }
    bool ShowRewardedVideo(Action onComplete, Action onFailed) override;
    void PreloadRewardedVideos() override { Preload(AdUnitRewarded); }
    bool HasRewardedVideo() override { return IsAdUnitReady(AdUnitRewarded); }

    bool IsAdUnitReady(const std::string& unitId) const;
    void SetAdUnitReady(const std::string& unitId);
    const AdUnitContext* Context(const std::string& unitId) const;

    // ---- the SDK's listener
    void OnInitializationComplete();
    void OnInitializationFailed(engine::sdk::EngineAdsInitializationError error, const std::string& message);
    void OnAdLoaded(const std::string& unitId);
    void OnAdFailedToLoad(const std::string& unitId, engine::sdk::EngineAdsLoadError error, const std::string& message);
    void OnShowFailure(const std::string& unitId, unsigned showId, engine::sdk::EngineAdsShowError error,
                       const std::string& message);
    void OnShowStart(const std::string&) {}
    void OnShowClick(const std::string&) {}
    void OnShowComplete(const std::string& unitId, unsigned showId, engine::sdk::EngineAdsShowCompletionState state);

private:
    bool Show(const std::string& unitId, const char* format, const char* notLoaded, Action onComplete, Action onFailed);
    void Preload(const std::string& unitId);
    AdUnitContext* Find(const std::string& unitId);
    // The callbacks of the show `showId`, taken out of its context; empty for a late answer.
    std::pair<Action, Action> TakeCallbacks(AdUnitContext& context, unsigned showId);

    std::map<std::string, AdUnitContext> _contexts;
    // The SDK answers later; once this adapter is gone they must find nothing to call.
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace pivra::Ads
