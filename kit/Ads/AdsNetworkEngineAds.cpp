/*
 * Drives the engine's ad SDK through load, show and answer, with one context per unit id.
 * Initialize fills the context map before it starts the SDK, and a successful start preloads the
 * interstitial and the rewarded video. A load answer marks its unit ready, a show uses that mark
 * up, and the answer to the show asks for the next load and runs at most one of the two callbacks.
 * Each show carries a number that ties its answer to the callbacks stored for it. Unit ids have to
 * be set before Initialize, because the contexts are keyed by the ids of that moment.
 */
#include "kit/Ads/AdsNetworkEngineAds.h"

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkTimers.h"
#include "kit/Utils/Logger.h"

namespace pivra::Ads {

using namespace engine::sdk;
using Utils::Logger;

// Changes the setting only. A context already created under the old id is not renamed, so after a
// later change Find misses the new id and nothing loads or shows for that unit.
void AdsNetworkEngineAds::SetAdUnitId(AdsUnits unit, std::string id) {
    switch (unit) {
        case AdsUnits::Interstitial: AdUnitIntersitial = std::move(id); break;
        case AdsUnits::Rewarded: AdUnitRewarded = std::move(id); break;
        case AdsUnits::Banner: AdUnitBanner = std::move(id); break;
    }
}

void AdsNetworkEngineAds::ResetSettings() {
    GameId.clear();
    AdUnitIntersitial = "Interstitial_Android";
    AdUnitRewarded = "Rewarded_Android";
    AdUnitBanner = "Banner_Android";
}

void AdsNetworkEngineAds::Initialize() {
    // Without a game id no context is created either, so later preloads stop at Find and shows
    // return false.
    if (GameId.empty()) {
        Logger::Error("engine ads: the game id is empty, the engine ad network is not initialized");
        return;
    }
    const std::pair<const char*, const std::string*> units[] = {
        {"interstitial", &AdUnitIntersitial}, {"rewarded", &AdUnitRewarded}, {"banner", &AdUnitBanner}};
    // An empty unit id is logged but does not stop the start, so the units that do have an id
    // still work.
    for (const auto& [name, id] : units)
        if (id->empty())
            Logger::Error(std::string("engine ads: the ") + name + " unit id is empty, initialization goes on");
    const std::pair<AdsUnits, const std::string*> contexts[] = {{AdsUnits::Interstitial, &AdUnitIntersitial},
                                                                {AdsUnits::Rewarded, &AdUnitRewarded},
                                                                {AdsUnits::Banner, &AdUnitBanner}};
    // The contexts must exist before the SDK is started, since the completion handler preloads
    // through them. When two units have the same id the later row wins: rewarded and banner both
    // set to "x" leave one context whose Unit is Banner.
    for (const auto& [unit, id] : contexts) {
        AdUnitContext context;
        context.Unit = unit;
        _contexts[*id] = std::move(context);
    }
    EngineAdsInitializationListener listener;
    listener.onComplete = SdkTimers::Guard<>(alive_, [this] { OnInitializationComplete(); });
    listener.onFailed = SdkTimers::Guard<EngineAdsInitializationError, const std::string&>(
        alive_, [this](EngineAdsInitializationError e, const std::string& m) { OnInitializationFailed(e, m); });
    Sdk::EngineAds().Initialize(GameId, false, std::move(listener));
}

void AdsNetworkEngineAds::OnInitializationComplete() {
    Logger::Info("engine ads: initialization complete");
    // Only the two formats this adapter can show are preloaded; the banner has a context but no
    // load.
    PreloadInterstitial();
    PreloadRewardedVideos();
}

void AdsNetworkEngineAds::OnInitializationFailed(EngineAdsInitializationError error, const std::string& message) {
    Logger::Error(std::string("engine ads: initialization failed: ") + ToString(error) + " - " + message);
}

// Null for an id without a context. The pointer stays good while other entries are added, as
// std::map does not move its elements.
AdUnitContext* AdsNetworkEngineAds::Find(const std::string& unitId) {
    const auto it = _contexts.find(unitId);
    return it != _contexts.end() ? &it->second : nullptr;
}

const AdUnitContext* AdsNetworkEngineAds::Context(const std::string& unitId) const {
    const auto it = _contexts.find(unitId);
    return it != _contexts.end() ? &it->second : nullptr;
}

// An unknown id reads as not ready, so the question is valid before Initialize.
bool AdsNetworkEngineAds::IsAdUnitReady(const std::string& unitId) const {
    const AdUnitContext* context = Context(unitId);
    return context && context->Ready;
}

void AdsNetworkEngineAds::SetAdUnitReady(const std::string& unitId) {
    if (AdUnitContext* context = Find(unitId)) context->Ready = true;
}

// The load state is asked before the SDK, and a refused TryBegin sends no request. Each begun load
// has to end in Loaded or Failed, which the two listener callbacks below see to.
void AdsNetworkEngineAds::Preload(const std::string& unitId) {
    AdUnitContext* context = Find(unitId);
    // Without contexts the network was never started: there is nothing to load into.
    if (!context || !context->Load.TryBegin()) return;
    EngineAdsLoadListener listener;
    listener.onLoaded = SdkTimers::Guard<const std::string&>(alive_, [this](const std::string& u) { OnAdLoaded(u); });
    listener.onFailed = SdkTimers::Guard<const std::string&, EngineAdsLoadError, const std::string&>(
        alive_,
        [this](const std::string& u, EngineAdsLoadError e, const std::string& m) { OnAdFailedToLoad(u, e, m); });
    Sdk::EngineAds().Load(unitId, std::move(listener));
}

void AdsNetworkEngineAds::OnAdLoaded(const std::string& unitId) {
    Logger::Info("engine ads: ad loaded: " + unitId);
    // Two records change here: Load governs whether Preload may begin again, while Ready is what
    // Show and IsAdUnitReady look at.
    if (AdUnitContext* context = Find(unitId)) context->Load.Loaded();
    SetAdUnitReady(unitId);
}

void AdsNetworkEngineAds::OnAdFailedToLoad(const std::string& unitId, EngineAdsLoadError error,
                                           const std::string& message) {
    // Not retried here: the next show attempt asks for a new load.
    Logger::Error("engine ads: failed to load " + unitId + ": " + ToString(error) + " - " + message);
    if (AdUnitContext* context = Find(unitId)) context->Load.Failed();
}

bool AdsNetworkEngineAds::ShowInterstitial(Action onComplete, Action onFailed) {
    return Show(AdUnitIntersitial, "Interstitial", "Interstitial is not loaded", std::move(onComplete),
                std::move(onFailed));
}

bool AdsNetworkEngineAds::ShowRewardedVideo(Action onComplete, Action onFailed) {
    return Show(AdUnitRewarded, "Rewarded", "Rewarded is not loaded", std::move(onComplete), std::move(onFailed));
}

bool AdsNetworkEngineAds::Show(const std::string& unitId, const char* format, const char* notLoaded, Action onComplete,
                               Action onFailed) {
    Logger::Info(std::string("engine ads: show ") + format);
    // Asked before the context is touched, so a refused show cannot overwrite the callbacks of the
    // one on screen. The SDK is asked as a whole, so a running rewarded video also holds back an
    // interstitial.
    if (Sdk::EngineAds().IsShowing()) {
        Logger::Info("Already showing ad, skipping");
        return false;
    }
    AdUnitContext* context = Find(unitId);
    if (!context || !context->Ready) {
        Logger::Info(notLoaded);
        // The refused call starts the load that a later call can use. Neither callback is kept or
        // run, as a false result promises.
        Preload(unitId);
        return false;
    }
    // One load pays for one show: the mark is cleared before the SDK gets the ad, and only a new
    // load answer sets it again.
    context->Ready = false;
    context->OnFailed = std::move(onFailed);
    context->OnCompleted = std::move(onComplete);
    // The number is captured by value in the listener. If show 1 answers after show 2 has begun,
    // its 1 no longer matches the stored 2, and the callbacks of show 2 stay in place.
    const unsigned showId = ++context->ShowId;
    EngineAdsShowListener listener;
    listener.onFailure = SdkTimers::Guard<const std::string&, EngineAdsShowError, const std::string&>(
        alive_, [this, showId](const std::string& u, EngineAdsShowError e, const std::string& m) {
            OnShowFailure(u, showId, e, m);
        });
    listener.onStart = SdkTimers::Guard<const std::string&>(alive_, [this](const std::string& u) { OnShowStart(u); });
    listener.onClick = SdkTimers::Guard<const std::string&>(alive_, [this](const std::string& u) { OnShowClick(u); });
    listener.onComplete = SdkTimers::Guard<const std::string&, EngineAdsShowCompletionState>(
        alive_, [this, showId](const std::string& u, EngineAdsShowCompletionState s) { OnShowComplete(u, showId, s); });
    Sdk::EngineAds().Show(unitId, std::move(listener));
    return true;
}

std::pair<Action, Action> AdsNetworkEngineAds::TakeCallbacks(AdUnitContext& context, unsigned showId) {
    // A late answer gets two empty functions, which the callers test before calling.
    if (context.ShowId != showId) return {};
    std::pair<Action, Action> callbacks{std::move(context.OnCompleted), std::move(context.OnFailed)};
    // A moved-from std::function has an unspecified content, so both are emptied explicitly. A
    // second answer with the same number then finds nothing to run.
    context.OnCompleted = nullptr;
    context.OnFailed = nullptr;
    return callbacks;
}

void AdsNetworkEngineAds::OnShowFailure(const std::string& unitId, unsigned showId, EngineAdsShowError error,
                                        const std::string& message) {
    Logger::Error("engine ads: show failed " + unitId + ": " + ToString(error) + " - " + message);
    AdUnitContext* context = Find(unitId);
    if (!context) return;
    // The callbacks leave the context before anything else happens, because onFailed may start a
    // new show of this unit and store its own pair there.
    auto [onCompleted, onFailed] = TakeCallbacks(*context, showId);
    // The next load is requested even for a late answer, and before the callback, so the game's
    // code runs last.
    Preload(unitId);
    if (onFailed) onFailed();
}

void AdsNetworkEngineAds::OnShowComplete(const std::string& unitId, unsigned showId,
                                         EngineAdsShowCompletionState state) {
    Logger::Info("engine ads: show complete " + unitId + ": " + ToString(state));
    AdUnitContext* context = Find(unitId);
    if (!context) return;
    // The unit kind comes from the context, as the SDK's answer brings only the id and the state.
    // A skipped rewarded video gives false and leads to onFailed; a skipped interstitial gives
    // true and leads to onCompleted.
    const bool earned = context->Unit != AdsUnits::Rewarded || state == EngineAdsShowCompletionState::Completed;
    auto [onCompleted, onFailed] = TakeCallbacks(*context, showId);
    Preload(unitId);
    // The callback not chosen is dropped with the local pair, so one show never reports both
    // outcomes.
    const Action& outcome = earned ? onCompleted : onFailed;
    if (outcome) outcome();
}

}  // namespace pivra::Ads
