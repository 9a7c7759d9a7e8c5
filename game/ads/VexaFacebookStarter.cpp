/*
 * Initialises the social SDK on ConnectFB and activates the app, then activates it again on
 * regained focus. connectDone and the stored analytics consent decide whether a focus event does
 * anything.
 */
#include "game/ads/VexaFacebookStarter.h"

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"

namespace game {

using engine::Log;
using engine::sdk::Sdk;

void VexaFacebookStarter::ConnectFB(bool consent, bool adsConsent) {
    Log::Info("Starting the social SDK");
    // Set before Init completes, so a consent update in between does not connect a second time.
    connectDone = true;
    analyticsConsent_ = consent;
    Sdk::Social().SetLimitEventUsage(!consent);
    if (Sdk::Social().IsInitialized()) {
        Sdk::Social().ActivateApp();
        return;
    }
    Log::Info("Initialising the social SDK");
    Sdk::Social().Init([self = engine::Ref<VexaFacebookStarter>(this), consent, adsConsent] {
        if (!self) return;
        // Both flags are set before ActivateApp, so the activation already follows them.
        Sdk::Social().SetAutoLogAppEventsEnabled(consent);
        Sdk::Social().SetAdvertiserTrackingEnabled(adsConsent);
        Log::Info("Social SDK initialised, activating the app");
        Sdk::Social().ActivateApp();
    });
}

void VexaFacebookStarter::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !connectDone || !analyticsConsent_) return;
    if (Sdk::Social().IsInitialized()) {
        Sdk::Social().ActivateApp();
        return;
    }
    // Focus can return before the SDK is initialised; activation then waits for the callback.
    Sdk::Social().Init([self = engine::Ref<VexaFacebookStarter>(this)] {
        if (self) Sdk::Social().ActivateApp();
    });
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::VexaFacebookStarter)
