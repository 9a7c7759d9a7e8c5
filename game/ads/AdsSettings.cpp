/*
 * Keeps one process-wide set of ids and keys, filled from build macros when an accessor first
 * runs. Getters return references into that set and setters overwrite it in place, so a value has
 * to be set before the ad or analytics glue reads it to take effect there.
 */
#include "game/ads/AdsSettings.h"

#include <utility>

#ifndef ADS_ENGINE_GAME_ID
// Defined only if the build has not done so, so a value from the compiler command line wins.
#define ADS_ENGINE_GAME_ID ""
#endif
#ifndef ADS_MEDIATION_INTERSTITIAL
#define ADS_MEDIATION_INTERSTITIAL ""
#endif
#ifndef ADS_MEDIATION_REWARDED
#define ADS_MEDIATION_REWARDED ""
#endif
#ifndef ADS_ATTRIBUTION_KEY
#define ADS_ATTRIBUTION_KEY ""
#endif
#ifndef ADS_ATTRIBUTION_IPHONE_KEY
#define ADS_ATTRIBUTION_IPHONE_KEY ""
#endif

namespace game {

namespace {

struct Values {
    std::string engineAdsGameId = ADS_ENGINE_GAME_ID;
    std::string mediationInterstitial = ADS_MEDIATION_INTERSTITIAL;
    std::string mediationRewarded = ADS_MEDIATION_REWARDED;
    std::string attributionKey = ADS_ATTRIBUTION_KEY;
    std::string attributionIPhoneKey = ADS_ATTRIBUTION_IPHONE_KEY;
};

// Built on first use, so a call from another file's static initialiser finds it ready.
Values& Current() {
    static Values values;
    return values;
}

}  // namespace

const std::string& AdsSettings::EngineAdsGameId() { return Current().engineAdsGameId; }
const std::string& AdsSettings::MediationInterstitialUnitId() { return Current().mediationInterstitial; }
const std::string& AdsSettings::MediationRewardedUnitId() { return Current().mediationRewarded; }
const std::string& AdsSettings::AttributionApiKey() { return Current().attributionKey; }
const std::string& AdsSettings::AttributionIPhoneApiKey() { return Current().attributionIPhoneKey; }

void AdsSettings::SetEngineAdsGameId(std::string id) { Current().engineAdsGameId = std::move(id); }
void AdsSettings::SetMediationUnitIds(std::string interstitial, std::string rewarded) {
    Current().mediationInterstitial = std::move(interstitial);
    Current().mediationRewarded = std::move(rewarded);
}
void AdsSettings::SetAttributionApiKeys(std::string key, std::string iPhoneKey) {
    Current().attributionKey = std::move(key);
    Current().attributionIPhoneKey = std::move(iPhoneKey);
}

// A fresh Values takes the macro defaults again. The assignment keeps the same object, so
// references returned earlier stay valid and read the restored text.
void AdsSettings::Reset() { Current() = Values{}; }

}  // namespace game
