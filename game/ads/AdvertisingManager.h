#pragma once
// The game's ad policy. Once consent is done it starts the services kit with both ad
// networks and gives them the advertising consent; an interstitial is due after every N
// completed checkouts (N from the remote configuration, 10 otherwise; 0 leaves the kit's
// time pacing alone); rewarded videos are shown for the speed-up buttons, and each show
// reports its own purpose and amount back through the two notices.
#include <string>

#include "engine/events/Event.h"
#include "game/ads/RewardedType.h"
#include "game/core/Singleton.h"

namespace game {

class AdvertisingManager : public Singleton<AdvertisingManager> {
    ENGINE_COMPONENT(AdvertisingManager)
public:
    // The network name the remote configuration lists for the engine ad network.
    static constexpr const char* EngineAdsNetworkName = "unityads";
    static constexpr const char* MediationNetworkName = "applovin_maxsdk";
    static constexpr const char* InterstitialLocation = "gameover";

    int currentReward = 0;
    RewardedType rewardedType = RewardedType::SPEED_UP_DEILIVERY;
    engine::Event<RewardedType, int> OnRewardedShown;
    engine::Event<RewardedType> OnRewardedFailure;
    int interstitalEveryCheckouts = 10;
    int nextChecks = 10;
    std::string checksKey = "checkouts_for_interstitial";

    // Starts the kit and the ad mediation with the stored advertising consent. Once a
    // run: a later call (consent given again) only hands the networks the consent.
    void InitAds(bool consent);
    bool IsInitialized() const { return adsStarted_; }
    // After a booked sale: an interstitial once the cumulative checkouts reach nextChecks.
    bool TryShowInterstitial(int checks);
    // Paced by the kit's timer alone; the checkout threshold stays as it is.
    bool TryShowInterstitial();
    void ShowReawardedVideo(RewardedType type, int newRew);
    // nextChecks = N * (c / N + 1) for the saved checkouts c (0 before the save loaded).
    void SetNextChecks();
    void PivraInited(bool success);
    // The outcome of one rewarded show, with that show's own purpose and amount.
    void RewardedSuccess(RewardedType type, int amount);
    void RewardedFailed(RewardedType type);
    void onInter() {}
    void onInterFailed() {}

    // nextChecks for a threshold n and c checkouts.
    static int NextChecksFor(int n, int checks);

protected:
    void OnDestroy() override;

private:
    bool ShowInterstitialTest();
    bool ShowRewardedTest();
    static void GiveConsentToNetworks(bool consent);

    bool adsStarted_ = false;
};

}  // namespace game
