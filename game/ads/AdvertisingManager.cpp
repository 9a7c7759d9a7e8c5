/*
 * Sets up two ad networks, starts the kit and decides when an interstitial is due. InitAds comes
 * first; the kit's completion notice then leads to PivraInited, which may replace the checkout
 * interval, and the save's load notice leads to SetNextChecks. Both end in a new nextChecks, the
 * gate TryShowInterstitial(int) compares against and moves on after each ad it shows. Rewarded
 * videos bypass that gate and report through the two events.
 */
#include "game/ads/AdvertisingManager.h"

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "game/ads/AdsSettings.h"
#include "game/save/DataSaver.h"
#include "kit/Ads/AdsNetworkApplovinMaxSdk.h"
#include "kit/Ads/AdsNetworkEngineAds.h"
#include "kit/Ads/PivraAdsManager.h"
#include "kit/Pivra.h"
#include "kit/PivraSettings.h"

namespace game {

using engine::Log;
using pivra::Pivra;
using pivra::Ads::AdsNetworkApplovinMaxSdk;
using pivra::Ads::AdsNetworkEngineAds;
using pivra::Ads::AdsUnits;
using pivra::Ads::PivraAdsManager;

void AdvertisingManager::OnDestroy() { DataSaver::OnDataLoaded.Remove(this, &AdvertisingManager::SetNextChecks); }

void AdvertisingManager::InitAds(bool consent) {
    if (adsStarted_) {
        // Registering the networks and starting the kit again would change nothing but
        // the logs; a changed consent still has to reach the networks.
        Log::Info("Ads already started, passing the consent on");
        GiveConsentToNetworks(consent);
        return;
    }
    // Set before the kit starts, so a second call made while it is still initialising takes the
    // short path above.
    adsStarted_ = true;
    // Subscribed ahead of Pivra::Initialize, so a completion raised inside that call is heard too.
    Pivra::OnInitializationCompleted.Add(this, &AdvertisingManager::PivraInited);
    Log::Info("Initiating Pivra");

    AdsNetworkEngineAds::GameId = AdsSettings::EngineAdsGameId();
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Interstitial, "Interstitial_Android");
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Rewarded, "Rewarded_Android");
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Banner, "Banner_Android");
    PivraAdsManager::SetIdForAd<AdsNetworkEngineAds>(EngineAdsNetworkName);

    // Without ids from the build the network keeps its own placeholder units.
    if (!AdsSettings::MediationInterstitialUnitId().empty())
        AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Interstitial, AdsSettings::MediationInterstitialUnitId());
    if (!AdsSettings::MediationRewardedUnitId().empty())
        AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Rewarded, AdsSettings::MediationRewardedUnitId());
    PivraAdsManager::SetIdForAd<AdsNetworkApplovinMaxSdk>(MediationNetworkName);

    // The consent goes first, so no network serves a request made before it.
    GiveConsentToNetworks(consent);
    Pivra::Initialize(pivra::PivraSettings::ApplicationKey(), false);
    // Each later load recomputes the threshold from the saved checkouts.
    DataSaver::OnDataLoaded.Add(this, &AdvertisingManager::SetNextChecks);
    // A save loaded before now raised its notice unheard.
    if (const DataSaver* saver = DataSaver::Instance(); saver && saver->IsDataLoaded()) SetNextChecks();
}

void AdvertisingManager::GiveConsentToNetworks(bool consent) {
    engine::sdk::AdMetaData gdpr;
    gdpr.category = "gdpr";
    gdpr.entries["consent"] = consent ? "true" : "false";
    engine::sdk::Sdk::EngineAds().SetMetaData(gdpr);
    engine::sdk::Sdk::MediationAds().SetHasUserConsent(consent);
}

void AdvertisingManager::PivraInited(bool success) {
    Log::Info("On Pivra Initialization Completed, success: {}", success ? "True" : "False");
    // On failure or without the key, the interval and nextChecks both stay as they are.
    if (!success || !Pivra::HasMetadataKey(checksKey)) return;
    // Unreadable (logged by the kit) or negative: the threshold stays what it was, so a
    // bad value cannot switch the checkout gate off.
    const int value = Pivra::GetMetadataValue<int>(checksKey, -1);
    // The -1 fallback makes an absent number fail the same test as a negative one, while 0 is
    // accepted and opens the gate. A value of 5 with 12 saved checkouts gives nextChecks 15.
    if (value >= 0) interstitalEveryCheckouts = value;
    else Log::Error("{} is not a checkout count, keeping {}", checksKey, interstitalEveryCheckouts);
    SetNextChecks();
}

// The next multiple of n strictly above checks: for n = 10, 23 gives 10 * (2 + 1) = 30, and 30
// gives 40 rather than 30 again. Zero is handled apart because it would divide by zero; its result
// 0 lets any non-negative count through.
int AdvertisingManager::NextChecksFor(int n, int checks) { return n == 0 ? 0 : n * (checks / n + 1); }

void AdvertisingManager::SetNextChecks() {
    DataSaver* saver = DataSaver::Instance();
    const int checks = saver && saver->IsDataLoaded() ? saver->GetCheckouts() : 0;
    nextChecks = NextChecksFor(interstitalEveryCheckouts, checks);
}

// The threshold moves only after an ad was shown, so a refusal at 10 checkouts is tried again at
// 11. The new threshold comes from the saved count, not from the argument, so the sale must be
// booked in the save before this call.
bool AdvertisingManager::TryShowInterstitial(int checks) {
    if (checks < nextChecks) return false;
    if (!TryShowInterstitial()) return false;
    SetNextChecks();
    return true;
}

bool AdvertisingManager::TryShowInterstitial() {
    // The callbacks may run long after this call, so they hold a Ref and test it instead of using
    // this directly.
    const engine::Ref<AdvertisingManager> self(this);
    return PivraAdsManager::ShowInterstitial(
        [self] {
            if (self) self->onInter();
        },
        [self] {
            if (self) self->onInterFailed();
        },
        InterstitialLocation);
}

void AdvertisingManager::ShowReawardedVideo(RewardedType type, int newRew) {
    // These two fields describe only the latest request. The callbacks capture their own copies,
    // so a second request cannot change what an earlier show reports.
    currentReward = newRew;
    rewardedType = type;
    Log::Info("Showing rewarded video {} {}", ToString(type), newRew);
    const engine::Ref<AdvertisingManager> self(this);
    const bool shown = PivraAdsManager::ShowRewardedVideo(
        [self, type, newRew] {
            if (self) self->RewardedSuccess(type, newRew);
        },
        [self, type] {
            if (self) self->RewardedFailed(type);
        });
    Log::Info(shown ? "Showing ad, mute audio here, etc." : "Ad wont show");
}

void AdvertisingManager::RewardedSuccess(RewardedType type, int amount) {
    if (OnRewardedShown.HasSubscribers()) OnRewardedShown.Raise(type, amount);
}

void AdvertisingManager::RewardedFailed(RewardedType type) {
    Log::Info("Rewarded video failed");
    if (OnRewardedFailure.HasSubscribers()) OnRewardedFailure.Raise(type);
}

bool AdvertisingManager::ShowInterstitialTest() {
    return PivraAdsManager::ShowInterstitial(nullptr, nullptr, InterstitialLocation);
}

bool AdvertisingManager::ShowRewardedTest() { return PivraAdsManager::ShowRewardedVideo(nullptr, nullptr); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AdvertisingManager)
