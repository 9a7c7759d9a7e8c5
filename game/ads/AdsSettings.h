#pragma once
// The account ids and keys the ad and analytics glue hands to the services: build
// settings, empty unless the build gives them. An empty id leaves its service as the
// glue's callers describe (no engine ad network without a game id, the mediation
// network's own placeholder units, no attribution without a key).
#include <string>

namespace game {

class AdsSettings {
public:
    static const std::string& EngineAdsGameId();
    static const std::string& MediationInterstitialUnitId();
    static const std::string& MediationRewardedUnitId();
    static const std::string& AttributionApiKey();
    static const std::string& AttributionIPhoneApiKey();

    static void SetEngineAdsGameId(std::string id);
    static void SetMediationUnitIds(std::string interstitial, std::string rewarded);
    static void SetAttributionApiKeys(std::string key, std::string iPhoneKey);
    // Back to the build's values (tests).
    static void Reset();
};

}  // namespace game
