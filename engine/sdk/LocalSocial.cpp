/*
 * Keeps the social settings in memory and logs each change. Only Init answers later; the other
 * calls take effect at once and don't wait for it.
 */
#include "engine/sdk/LocalSocial.h"

#include "engine/sdk/SdkTimers.h"

namespace engine::sdk {

void LocalSocial::Init(std::function<void()> onInitComplete) {
    log_.Write("Init");
    SdkTimers::After(0.f, token_, [this, onInitComplete = std::move(onInitComplete)] {
        // Set before the callback, so code run from it sees IsInitialized as true. The callback
        // may be empty.
        initialized_ = true;
        log_.Write("InitComplete");
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocial::ActivateApp() {
    ++activations_;
    // Activations count even before Init completes; the logged flag shows which came too early.
    log_.Write("ActivateApp", {{"initialized", initialized_}});
}

void LocalSocial::SetLimitEventUsage(bool limited) {
    limitEventUsage_ = limited;
    log_.Write("SetLimitEventUsage", {{"limited", limited}});
}

void LocalSocial::SetAutoLogAppEventsEnabled(bool enabled) {
    autoLogAppEvents_ = enabled;
    log_.Write("SetAutoLogAppEventsEnabled", {{"enabled", enabled}});
}

void LocalSocial::SetAdvertiserTrackingEnabled(bool enabled) {
    advertiserTracking_ = enabled;
    log_.Write("SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void LocalSocial::LogAppEvent(const std::string& eventName, const nlohmann::json& parameters) {
    // The limit doesn't hold events back: each is written with the setting in force at that
    // moment.
    log_.Write("AppEvent", {{"name", eventName}, {"parameters", parameters}, {"limitEventUsage", limitEventUsage_}});
}

}  // namespace engine::sdk
