/*
 * Connects the kit's ad calls to the mediation SDK. Initialize starts the SDK, and its start-up
 * notice loads both full-screen formats and subscribes to their events. From then on each format
 * runs in a cycle: a show stores its callbacks, the SDK's notices finish them, and a hidden or
 * failed ad starts the next load. Each format has its own UnitState, while the unit ids and the
 * key are static and shared by all instances. Callbacks are run through Finish, which empties the
 * slot first, so a later notice for the same show finds nothing to call.
 */
#include "kit/Ads/AdsNetworkApplovinMaxSdk.h"

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/sdk/SdkTimers.h"
#include "kit/Utils/Logger.h"

#ifndef PIVRA_MEDIATION_SDK_KEY
// Used only when the build has not defined the setting itself.
#define PIVRA_MEDIATION_SDK_KEY ""
#endif

namespace pivra::Ads {

using namespace engine::sdk;
using Utils::Logger;

std::string AdsNetworkApplovinMaxSdk::_sdkKey = PIVRA_MEDIATION_SDK_KEY;

namespace {

std::string Masked(const std::string& id) { return SdkEnvironment::MaskSecret(id); }

// Anything but Rewarded reads as interstitial, as in UnitId and State. Banners take none of these
// paths; the load and show code is called with the two full-screen units only.
const char* FormatName(AdsUnits unit) { return unit == AdsUnits::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace

void AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits unit, std::string id) {
    // Registered with the logger before the switch, because the id is moved away there.
    Logger::HideSecret(id);
    switch (unit) {
        case AdsUnits::Interstitial: _interstitialAdUnitIdentifier = std::move(id); break;
        case AdsUnits::Rewarded: _rewardedAdUnitIdentifier = std::move(id); break;
        case AdsUnits::Banner: _bannerAdUnitIdentifier = std::move(id); break;
    }
}

void AdsNetworkApplovinMaxSdk::OverrideSdkKey(std::string sdkKey) { _sdkKey = std::move(sdkKey); }

void AdsNetworkApplovinMaxSdk::ResetSettings() {
    // These literals repeat the initial values in the header; change both together.
    _interstitialAdUnitIdentifier = "_interstitial_unit_";
    _rewardedAdUnitIdentifier = "_rewarded_unit_";
    _bannerAdUnitIdentifier = "_banner_unit_";
    _sdkKey = PIVRA_MEDIATION_SDK_KEY;
    // Replacing the event drops the handlers that were subscribed to it.
    OnFinishedSdkInitialization = engine::Event<>::WithEmptyHandler();
}

const std::string& AdsNetworkApplovinMaxSdk::UnitId(AdsUnits unit) {
    return unit == AdsUnits::Rewarded ? _rewardedAdUnitIdentifier : _interstitialAdUnitIdentifier;
}

void AdsNetworkApplovinMaxSdk::Initialize() {
    IMediationAds& sdk = Sdk::MediationAds();
    // Subscribed before InitializeSdk below, so that the notice cannot come before there is a
    // handler.
    subscriptions_.push_back(sdk.OnSdkInitializedEvent.Subscribe([this] { OnSdkInitialized(); }));
    // The network needs its key to serve; the log never shows it.
    Logger::HideSecret(_sdkKey);
    // An empty key is logged but does not stop the start. A key has to be set before InitializeSdk
    // is called.
    if (_sdkKey.empty()) Logger::Error("mediation: the SDK key is empty, the SDK starts without it");
    else sdk.SetSdkKey(_sdkKey);
    sdk.InitializeSdk();
}

void AdsNetworkApplovinMaxSdk::OnSdkInitialized() {
    Logger::Info("mediation: SDK initialized");
    // Set before the preloads, which would otherwise return without loading.
    sdkInitialized_ = true;
    OnFinishedSdkInitialization.Raise();
    PreloadInterstitial();
    PreloadRewardedVideos();
    // The start-up notice may come again. Subscribing twice would run each handler twice per
    // event, so a repeat only raises the event and asks for loads, which Preload ignores while one
    // is busy.
    if (callbacksSubscribed_) return;
    callbacksSubscribed_ = true;
    IMediationAds& sdk = Sdk::MediationAds();
    auto& r = sdk.Rewarded;
    auto& i = sdk.Interstitial;
    subscriptions_.push_back(r.OnAdLoadedEvent.Subscribe([this](std::string u) { OnRewardedAdLoaded(u); }));
    subscriptions_.push_back(
        r.OnAdLoadFailedEvent.Subscribe([this](std::string u, MediationErrorInfo e) { OnRewardedAdLoadFailed(u, e); }));
    subscriptions_.push_back(r.OnAdDisplayFailedEvent.Subscribe(
        [this](std::string u, MediationErrorInfo e) { OnRewardedAdDisplayFailed(u, e); }));
    subscriptions_.push_back(r.OnAdHiddenEvent.Subscribe([this](std::string u) { OnRewardedAdHidden(u); }));
    subscriptions_.push_back(
        r.OnAdReceivedRewardEvent.Subscribe([this](std::string u) { OnRewardedAdReceivedReward(u); }));
    subscriptions_.push_back(i.OnAdLoadedEvent.Subscribe([this](std::string u) { OnInterstitialAdLoaded(u); }));
    subscriptions_.push_back(i.OnAdLoadFailedEvent.Subscribe(
        [this](std::string u, MediationErrorInfo e) { OnInterstitialAdLoadFailed(u, e); }));
    subscriptions_.push_back(i.OnAdDisplayFailedEvent.Subscribe(
        [this](std::string u, MediationErrorInfo e) { OnInterstitialAdDisplayFailed(u, e); }));
    subscriptions_.push_back(i.OnAdHiddenEvent.Subscribe([this](std::string u) { OnInterstitialAdHidden(u); }));
}

bool AdsNetworkApplovinMaxSdk::IsLoading(AdsUnits unit) const {
    return (unit == AdsUnits::Rewarded ? rewarded_ : interstitial_).load.Busy();
}

// Can be called at any time and as often as wanted: a load under way or a retry that waits turns
// the call into nothing. That is why the show and hide paths call it without checking first.
void AdsNetworkApplovinMaxSdk::Preload(AdsUnits unit) {
    const std::string& unitId = UnitId(unit);
    if (unitId.empty()) {
        Logger::Error(std::string("mediation: the ") + FormatName(unit) + " ad unit id is empty, nothing is loaded");
        return;
    }
    // Before the SDK is up a load could only fail unheard; its start-up loads both units.
    if (!sdkInitialized_ || !State(unit).load.TryBegin()) return;
    Logger::Info(std::string("mediation: loading ") + FormatName(unit) + " ad unit " + Masked(unitId));
    if (unit == AdsUnits::Rewarded) Sdk::MediationAds().LoadRewardedAd(unitId);
    else Sdk::MediationAds().LoadInterstitial(unitId);
}

// Failures in a row wait 1, 2, 4, 8, 16, 32 and then 64 seconds each time; a successful load sets
// the wait back to 1. The unit counts as busy during the wait, so show attempts in that time do
// not send requests of their own.
void AdsNetworkApplovinMaxSdk::LoadFailed(AdsUnits unit, const MediationErrorInfo& error) {
    UnitState& state = State(unit);
    state.load.Failed();
    const float wait = state.load.ScheduleRetry();
    SdkTimers::After(wait, alive_, [this, unit] {
        // The waiting mark has to go first, or Preload would find the unit busy and the retries
        // would end here.
        State(unit).load.RetryDue();
        Preload(unit);
    });
    Logger::Error(std::string("mediation: ") + FormatName(unit) + " failed to load: " + error.message +
                  "; retrying in " + std::to_string(static_cast<int>(wait)) + " s");
}

bool AdsNetworkApplovinMaxSdk::HasInterstitial() {
    return Sdk::MediationAds().IsInterstitialReady(_interstitialAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::HasRewardedVideo() {
    return Sdk::MediationAds().IsRewardedAdReady(_rewardedAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::ShowInterstitial(Action onCompleted, Action onFailed) {
    return Show(AdsUnits::Interstitial, std::move(onCompleted), std::move(onFailed));
}

bool AdsNetworkApplovinMaxSdk::ShowRewardedVideo(Action onCompleted, Action onFailed) {
    return Show(AdsUnits::Rewarded, std::move(onCompleted), std::move(onFailed));
}

// Returns true once the SDK has been asked to show; the outcome comes later through the callbacks.
// On false neither callback has run and neither is kept, which lets the caller try another
// adapter.
bool AdsNetworkApplovinMaxSdk::Show(AdsUnits unit, Action onCompleted, Action onFailed) {
    UnitState& state = State(unit);
    const bool rewarded = unit == AdsUnits::Rewarded;
    const bool ready = rewarded ? HasRewardedVideo() : HasInterstitial();
    if (!ready) {
        Logger::Info(std::string("mediation: ") + FormatName(unit) + " is not ready");
        // A refused show still helps the next one by asking for a load.
        Preload(unit);
        return false;
    }
    // The show on screen keeps its callbacks until it ends.
    if (state.showing) {
        Logger::Info("Already showing ad, skipping");
        return false;
    }
    // Stored before the SDK is called, so a notice raised during that call already finds its
    // callbacks.
    state.showing = std::make_shared<PendingShow>(PendingShow{std::move(onCompleted), std::move(onFailed)});
    if (rewarded) {
        Logger::Info("mediation: showing rewarded ad");
        Sdk::MediationAds().ShowRewardedAd(_rewardedAdUnitIdentifier);
    } else {
        Sdk::MediationAds().ShowInterstitial(_interstitialAdUnitIdentifier);
    }
    return true;
}

// Takes the pair out of its slot before running the outcome. The callback may therefore start a
// new show, which needs the slot free, and a second notice for the same show does nothing. The
// local pointer keeps the pair alive while its callback runs.
void AdsNetworkApplovinMaxSdk::Finish(std::shared_ptr<PendingShow>& slot, bool completed) {
    const std::shared_ptr<PendingShow> show = std::move(slot);
    slot.reset();
    if (!show) return;
    const Action& outcome = completed ? show->_onCompleted : show->_onFailed;
    if (outcome) outcome();
}

void AdsNetworkApplovinMaxSdk::ShowBanner() {
    IMediationAds& sdk = Sdk::MediationAds();
    // Created anew on each show, because HideBanner destroys the banner as well as hiding it.
    sdk.CreateBanner(_bannerAdUnitIdentifier, BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(_bannerAdUnitIdentifier, AdColor{0, 0, 0, 1});
    sdk.ShowBanner(_bannerAdUnitIdentifier);
}

void AdsNetworkApplovinMaxSdk::HideBanner() {
    IMediationAds& sdk = Sdk::MediationAds();
    sdk.HideBanner(_bannerAdUnitIdentifier);
    sdk.DestroyBanner(_bannerAdUnitIdentifier);
}

// ---- the SDK's notices

void AdsNetworkApplovinMaxSdk::OnRewardedAdLoaded(const std::string& unitId) {
    // Ends the in-flight mark and resets the retry wait. The unit id serves only for the log, as
    // each format has a single unit.
    rewarded_.load.Loaded();
    Logger::Info("mediation: rewarded ad loaded " + Masked(unitId));
}

void AdsNetworkApplovinMaxSdk::OnRewardedAdLoadFailed(const std::string&, const MediationErrorInfo& error) {
    LoadFailed(AdsUnits::Rewarded, error);
}

void AdsNetworkApplovinMaxSdk::OnRewardedAdDisplayFailed(const std::string&, const MediationErrorInfo& error) {
    // The next load is requested before the failure is reported, so it is already under way if the
    // callback asks for another ad.
    PreloadRewardedVideos();
    Finish(rewarded_.showing, false);
    Logger::Error("mediation: rewarded ad failed to display: " + error.message);
}

// If the reward came first, showing is already empty and only the next load is left to do.
// Otherwise the callbacks move to closing, which also frees showing for a new ad during the grace
// time.
void AdsNetworkApplovinMaxSdk::OnRewardedAdHidden(const std::string&) {
    PreloadRewardedVideos();
    if (rewarded_.showing) {
        // Closed before its reward: the reward may still be on its way.
        Finish(rewarded_.closing, false);
        rewarded_.closing = std::move(rewarded_.showing);
        rewarded_.showing.reset();
        // The weak pointer ties the timer to this one close. If ad A closes at 0 s and ad B at 0.5
        // s, A fails at 0.5 s; A's timer at 1 s finds its pair gone and leaves B to its own timer
        // at 1.5 s. A reward that arrives in time empties the slot in the same way.
        SdkTimers::After(RewardGraceSeconds, alive_, [this, closing = std::weak_ptr<PendingShow>(rewarded_.closing)] {
            if (!closing.expired() && closing.lock() == rewarded_.closing) Finish(rewarded_.closing, false);
        });
    }
    Logger::Info("mediation: rewarded ad hidden");
}

void AdsNetworkApplovinMaxSdk::OnRewardedAdReceivedReward(const std::string&) {
    // The reward of the ad that closed just now, if one waits; else of the one on screen.
    Finish(rewarded_.closing ? rewarded_.closing : rewarded_.showing, true);
    Logger::Info("mediation: rewarded ad received reward");
}

void AdsNetworkApplovinMaxSdk::OnInterstitialAdLoaded(const std::string& unitId) {
    interstitial_.load.Loaded();
    Logger::Info("mediation: interstitial loaded " + Masked(unitId));
}

void AdsNetworkApplovinMaxSdk::OnInterstitialAdLoadFailed(const std::string&, const MediationErrorInfo& error) {
    LoadFailed(AdsUnits::Interstitial, error);
}

void AdsNetworkApplovinMaxSdk::OnInterstitialAdDisplayFailed(const std::string&, const MediationErrorInfo& error) {
    PreloadInterstitial();
    // Reported as failed at once; the grace time exists only for rewards.
    Finish(interstitial_.showing, false);
    Logger::Error("mediation: interstitial failed to display: " + error.message);
}

void AdsNetworkApplovinMaxSdk::OnInterstitialAdHidden(const std::string&) {
    PreloadInterstitial();
    // Closing an interstitial is its success, since there is no reward to wait for. After a
    // display failure the slot is already empty and this does nothing.
    Finish(interstitial_.showing, true);
    Logger::Info("mediation: interstitial hidden");
}

}  // namespace pivra::Ads
