#pragma once
// Starts the social SDK once consent is done, and activates the app at every resume
// after that.
#include "engine/core/Component.h"

namespace game {

class VexaFacebookStarter : public engine::Component {
    ENGINE_COMPONENT(VexaFacebookStarter)
public:
    bool connectDone = false;

    // App events follow the analytics consent, advertiser tracking the advertising one.
    void ConnectFB(bool consent, bool adsConsent);

protected:
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace game
