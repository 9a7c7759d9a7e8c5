/*
 * Simulates a mediation network that answers through events instead of per-call listeners. The
 * interstitial and rewarded methods share one Load and one Show, and EventsOf picks the event set
 * by format. A load marks its unit in ready_, and a show clears that mark before handing a
 * placeholder to AdScreen. Banners take no part in this: their calls change banners_ at once and
 * raise no event. Unit ids are masked in the log, but events carry them whole so that subscribers
 * can match them.
 */
#include "engine/sdk/LocalMediationAds.h"

#include "engine/sdk/AdScreen.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/sdk/SdkTimers.h"

namespace engine::sdk {
namespace {
// The mediation SDK's own error codes for the cases we simulate.
constexpr int kNoFill = 204;
constexpr int kNotInitialized = -5601;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -4205;
constexpr int kAlreadyShowing = -23;
}  // namespace

LocalMediationAds::LocalMediationAds() : log_("ads_mediation.jsonl") {}

// The reference points into settings that can be changed later, so callers copy the behaviour
// before a timer or the ad screen holds on to it.
const AdBehaviour& LocalMediationAds::BehaviourFor(const std::string& unitId) const {
    const auto it = behaviours_.find(unitId);
    return it != behaviours_.end() ? it->second : defaultBehaviour_;
}

// The mark is kept by unit id alone, without the format, so the interstitial and rewarded queries
// read the same one.
bool LocalMediationAds::IsReady(const std::string& unitId) const {
    const auto it = ready_.find(unitId);
    return it != ready_.end() && it->second;
}

// The key is not stored; only its masked form reaches the log.
void LocalMediationAds::SetSdkKey(const std::string& sdkKey) {
    log_.Write("SetSdkKey", {{"sdkKey", SdkEnvironment::MaskSecret(sdkKey)}});
}

void LocalMediationAds::SetHasUserConsent(bool consent) {
    hasUserConsent_ = consent;
    log_.Write("SetHasUserConsent", {{"consent", consent}});
}

void LocalMediationAds::InitializeSdk() {
    log_.Write("InitializeSdk");
    SdkTimers::After(0.f, token_, [this] {
        // Set before the event is raised, so a subscriber can start loading from its handler and
        // get the normal load time.
        initialized_ = true;
        log_.Write("SdkInitialized");
        OnSdkInitializedEvent.Raise();
    });
}

void LocalMediationAds::Load(AdFormat format, const std::string& unitId) {
    log_.Write("Load", {{"format", ToString(format)}, {"unit", SdkEnvironment::MaskSecret(unitId)}});
    // Copied now, so changing the unit's behaviour while the load is pending affects only later
    // loads.
    const AdBehaviour behaviour = BehaviourFor(unitId);
    // A load made before initialisation skips the load time, as it is expected to fail. The flag
    // is tested again in the callback, so the load can still succeed if initialisation finishes
    // first.
    const float delay = initialized_ ? behaviour.loadSeconds : 0.f;
    SdkTimers::After(delay, token_, [this, format, unitId, behaviour] {
        const auto fail = [&](int code, const std::string& message) {
            log_.Write("AdLoadFailed", {{"format", ToString(format)},
                                        {"unit", SdkEnvironment::MaskSecret(unitId)},
                                        {"code", code},
                                        {"message", message}});
            EventsOf(format).OnAdLoadFailedEvent.Raise(unitId, MediationErrorInfo{code, message});
        };
        if (!initialized_) return fail(kNotInitialized, "the SDK is not initialised");
        if (!behaviour.fill) return fail(kNoFill, "no fill");
        // Marked before the event, so a handler can show the ad straight away.
        ready_[unitId] = true;
        log_.Write("AdLoaded", {{"format", ToString(format)}, {"unit", SdkEnvironment::MaskSecret(unitId)}});
        EventsOf(format).OnAdLoadedEvent.Raise(unitId);
    });
}

void LocalMediationAds::ShowInterstitial(const std::string& unitId, const std::string& placement, const std::string&) {
    Show(AdFormat::Interstitial, unitId, placement);
}

void LocalMediationAds::ShowRewardedAd(const std::string& unitId, const std::string& placement, const std::string&) {
    Show(AdFormat::Rewarded, unitId, placement);
}

// Defers the failure event, so subscribers don't hear it while the caller is still inside its show
// call.
void LocalMediationAds::DisplayFailedLater(AdFormat format, const std::string& unitId, int code, std::string message) {
    SdkTimers::After(0.f, token_, [this, format, unitId, code, message = std::move(message)] {
        log_.Write("AdDisplayFailed", {{"format", ToString(format)},
                                       {"unit", SdkEnvironment::MaskSecret(unitId)},
                                       {"code", code},
                                       {"message", message}});
        EventsOf(format).OnAdDisplayFailedEvent.Raise(unitId, MediationErrorInfo{code, message});
    });
}

void LocalMediationAds::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    log_.Write("Show",
               {{"format", ToString(format)}, {"unit", SdkEnvironment::MaskSecret(unitId)}, {"placement", placement}});
    // This also covers a missing initialisation: ready_ is set only by a load that found the SDK
    // initialised, so an earlier show ends here with kNotReady.
    if (!IsReady(unitId)) return DisplayFailedLater(format, unitId, kNotReady, "the ad is not ready");
    const AdBehaviour behaviour = BehaviourFor(unitId);
    // From here on the ad is spent even if the display fails or the screen is busy, and another
    // show needs a new load.
    ready_[unitId] = false;  // a shown ad is used up
    if (behaviour.displayFails)
        return DisplayFailedLater(format, unitId, kDisplayFailed, "the ad could not be displayed");
    // The screen is shared with the engine ads network, so the ad in the way may belong to either
    // one.
    if (AdScreen::IsShowing()) return DisplayFailedLater(format, unitId, kAlreadyShowing, "another ad is on screen");
    SdkTimers::After(0.f, token_, [this, format, unitId] {
        log_.Write("AdDisplayed", {{"format", ToString(format)}, {"unit", SdkEnvironment::MaskSecret(unitId)}});
        EventsOf(format).OnAdDisplayedEvent.Raise(unitId);
    });
    AdPlaceholder placeholder{kNetworkName, unitId, format, behaviour.showSeconds, 0.f};
    AdScreen::Begin(std::move(placeholder),
                    SdkTimers::Guard<bool>(token_, [this, format, unitId, behaviour](bool watchedToEnd) {
                        auto& events = EventsOf(format);
                        // Kept as a lambda because the reward can fall on either side of the
                        // hidden event. It captures by reference, so it must not outlive this
                        // callback.
                        const auto reward = [&] {
                            log_.Write("AdReceivedReward",
                                       {{"format", ToString(format)}, {"unit", SdkEnvironment::MaskSecret(unitId)}});
                            events.OnAdReceivedRewardEvent.Raise(unitId);
                        };
                        // Only a rewarded ad watched to the end pays out. Closed early, it raises
                        // just the hidden event, as an interstitial does.
                        const bool rewarded = format == AdFormat::Rewarded && watchedToEnd;
                        // The behaviour picks the order, so game code can be tried with both. With
                        // rewardAfterClose false, the reward is raised and then hidden; with true,
                        // hidden comes first, so a game must not take hidden without a reward as
                        // final.
                        if (rewarded && !behaviour.rewardAfterClose) reward();
                        log_.Write("AdHidden", {{"format", ToString(format)},
                                                {"unit", SdkEnvironment::MaskSecret(unitId)},
                                                {"watchedToEnd", watchedToEnd}});
                        events.OnAdHiddenEvent.Raise(unitId);
                        if (rewarded && behaviour.rewardAfterClose) reward();
                    }));
}

void LocalMediationAds::CreateBanner(const std::string& unitId, BannerPosition position) {
    log_.Write("CreateBanner", {{"unit", SdkEnvironment::MaskSecret(unitId)},
                                {"position", position == BannerPosition::TopCenter ? "top-center" : "bottom-center"}});
    auto& banner = banners_[unitId];
    // Creating a banner again under the same id resets it: the colour is lost and it is hidden
    // until the next ShowBanner.
    banner = BannerState{};
    banner.position = position;
}

void LocalMediationAds::SetBannerBackgroundColor(const std::string& unitId, AdColor color) {
    log_.Write("SetBannerBackgroundColor",
               {{"unit", SdkEnvironment::MaskSecret(unitId)}, {"color", {color.r, color.g, color.b, color.a}}});
    // Looked up with find so that a call for an unknown id is logged but creates no banner.
    // ShowBanner and HideBanner do the same.
    if (auto it = banners_.find(unitId); it != banners_.end()) it->second.background = color;
}

void LocalMediationAds::ShowBanner(const std::string& unitId) {
    log_.Write("ShowBanner", {{"unit", SdkEnvironment::MaskSecret(unitId)}});
    if (auto it = banners_.find(unitId); it != banners_.end()) it->second.visible = true;
}

void LocalMediationAds::HideBanner(const std::string& unitId) {
    log_.Write("HideBanner", {{"unit", SdkEnvironment::MaskSecret(unitId)}});
    if (auto it = banners_.find(unitId); it != banners_.end()) it->second.visible = false;
}

void LocalMediationAds::DestroyBanner(const std::string& unitId) {
    log_.Write("DestroyBanner", {{"unit", SdkEnvironment::MaskSecret(unitId)}});
    // Erasing an id that has no banner does nothing, so destroying twice is harmless.
    banners_.erase(unitId);
}

}  // namespace engine::sdk
