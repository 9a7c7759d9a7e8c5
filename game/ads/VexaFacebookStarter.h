#pragma once
// Starts the social SDK once the analytics consent is given, and activates the app at
// every resume after that while the consent holds.
#include "engine/core/Component.h"

namespace game {

class VexaFacebookStarter : public engine::Component {
    ENGINE_COMPONENT(VexaFacebookStarter)
public:
    bool connectDone = false;

    // App events follow the analytics consent, advertiser tracking the advertising one.
    void ConnectFB(bool consent, bool adsConsent);
    // A withdrawn analytics consent stops the activations at resume; given again, they go on.
    void SetAnalyticsConsent(bool consent) { analyticsConsent_ = consent; }

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    bool analyticsConsent_ = false;
};

}  // namespace game
