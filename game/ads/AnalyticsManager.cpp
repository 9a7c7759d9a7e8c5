/*
 * Passes the player's consents to the analytics, attribution, social and ad services, and turns
 * game milestones into events. Initialize starts the services with the stored consents;
 * OnConsentsUpdate then applies changes, and regaining focus repeats the attribution connect. The
 * static lastConsent links these paths: reconnects and conversion values follow it, and it tells a
 * real change from a repeat. Conversion values also go to the save, from where they can be sent
 * once consent is given.
 */
#include "game/ads/AnalyticsManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/VexaFacebookStarter.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace game {

using engine::Log;
using engine::sdk::Sdk;

namespace {

// TARGET_OS_IPHONE comes from the Apple header included above and is 0 in a desktop Mac build, so
// that build counts as not an iPhone, as do all non-Apple ones.
constexpr bool RunningOnIPhone() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
    return true;
#else
    return false;
#endif
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Binds the content field to the reference. It can be left unset, which is why each use below
// tests it first.
void AnalyticsManager::Configure(engine::Fields& f) { f("FacebookStarter", FacebookStarter); }

void AnalyticsManager::Start() {
    if (GameManager* game = GameManager::Instance())
        game->OnAnalyticsAdsConsentChanged.Add(this, &AnalyticsManager::OnConsentsUpdate);
}

void AnalyticsManager::OnDestroy() {
    // At teardown the game manager may already be gone, and its event with it.
    if (GameManager* game = GameManager::Instance())
        game->OnAnalyticsAdsConsentChanged.Remove(this, &AnalyticsManager::OnConsentsUpdate);
}

void AnalyticsManager::Initialize(bool consent, bool adsConsent) {
    inited = true;
    // Stored before the services start, because resumes and ReportCV read it from here on.
    lastConsent = consent;
    Sdk::Analytics().Initialize();
    Sdk::Analytics().SetEnabledEventSubmission(lastConsent);
    if (needTenjin) TenjinConnect(lastConsent);
    // The social SDK hears of the player only with the analytics consent; given later, it
    // starts from the consent update.
    if (FacebookStarter && consent) FacebookStarter->ConnectFB(consent, adsConsent);
}

void AnalyticsManager::OnApplicationFocus(bool hasFocus) {
    // Before Initialize the stored consent is not known yet, so a focus event that early connects
    // nothing.
    if (hasFocus && inited && needTenjin) TenjinConnect(lastConsent);
}

void AnalyticsManager::OnConsentsUpdate(bool analsConsent, bool adsConsent) {
    Log::Info("Consnet changed {} {}", TrueFalse(analsConsent), TrueFalse(adsConsent));
    Sdk::Social().SetAdvertiserTrackingEnabled(adsConsent);
    engine::sdk::AdMetaData gdpr;
    gdpr.category = "gdpr";
    gdpr.entries["consent"] = adsConsent;
    Sdk::EngineAds().SetMetaData(gdpr);
    Sdk::MediationAds().SetHasUserConsent(adsConsent);
    // The advertising consent above is passed on at every notice, the analytics part below only on
    // a change. With lastConsent true, a notice of (true, false) updates the ad side and stops
    // here.
    if (analsConsent == lastConsent) return;
    lastConsent = analsConsent;
    // Comes before the conversion value is sent at the end, since TenjinInstance returns null
    // until a connect has been made.
    if (needTenjin) TenjinConnect(analsConsent);
    Sdk::Analytics().SetEnabledEventSubmission(analsConsent);
    Sdk::Social().SetLimitEventUsage(!analsConsent);
    if (FacebookStarter) {
        FacebookStarter->SetAnalyticsConsent(analsConsent);
        // connectDone limits this to the first grant; later ones only need the flag set on the
        // line above.
        if (analsConsent && !FacebookStarter->connectDone) FacebookStarter->ConnectFB(true, adsConsent);
    }
    // The conversion value kept while consent was refused goes out now that it is given.
    if (analsConsent && inited)
        if (DataSaver* saver = DataSaver::Instance(); saver && saver->IsDataLoaded())
            UpdateConversionValue(saver->GetConversionValue());
}

std::string AnalyticsManager::GetTenjinSDKKey() {
    return RunningOnIPhone() ? AdsSettings::AttributionIPhoneApiKey() : AdsSettings::AttributionApiKey();
}

void AnalyticsManager::TenjinConnect(bool consent) {
    const std::string key = GetTenjinSDKKey();
    if (key.empty()) {
        // An instance without a key would go nowhere; conversion values are still saved.
        Log::Error("The attribution API key is empty, attribution is not connected");
        return;
    }
    // Remembered so that TenjinInstance can ask for the same instance later. A return on an empty
    // key leaves both fields untouched.
    tenjinKey_ = key;
    tenjinConnected_ = true;
    engine::sdk::IAttribution& instance = Sdk::Attribution().GetInstance(key);
    // The choice is made before Connect, so the connect already runs under it.
    if (consent) instance.OptIn();
    else instance.OptOut();
    instance.SetAppStoreType(RunningOnIPhone() ? engine::sdk::AppStoreType::Other
                                               : engine::sdk::AppStoreType::GooglePlay);
    instance.OptOutParams({"imei"});
    instance.Connect();
}

engine::sdk::IAttribution* AnalyticsManager::TenjinInstance() {
    return tenjinConnected_ ? &Sdk::Attribution().GetInstance(tenjinKey_) : nullptr;
}

// For DAY_ and n = 30 this sends DAY_30 and DAY_; for n = 31 only DAY_. The cap keeps the number
// of distinct event names bounded, while the bare prefix still counts every call.
void AnalyticsManager::ReportNumbered(const char* prefix, int n) {
    if (n <= maxNumber) Sdk::Analytics().NewDesignEvent(prefix + std::to_string(n));
    Sdk::Analytics().NewDesignEvent(prefix);
}

// Unlike the numbered reports, this one has no cap and sends no bare prefix.
void AnalyticsManager::ReportTutorial(int check) { Sdk::Analytics().NewDesignEvent(tutorial + std::to_string(check)); }

void AnalyticsManager::ReportDayStart(int ord) { ReportNumbered(newDay, ord); }

void AnalyticsManager::ReportProductOrder(int ord) { ReportNumbered(productOrder, ord); }

void AnalyticsManager::ReportFurnitureOrder(int ord) { ReportNumbered(furniture_order, ord); }

// Follows the pattern of ReportNumbered but adds a progression event under the same numbered name,
// so 31 and above send only the bare design event.
void AnalyticsManager::ReportCheckout(int check) {
    if (check <= maxNumber) {
        const std::string name = checkout + std::to_string(check);
        Sdk::Analytics().NewDesignEvent(name);
        Sdk::Analytics().NewProgressionEvent(engine::sdk::ProgressionStatus::Start, name);
    }
    Sdk::Analytics().NewDesignEvent(checkout);
}

void AnalyticsManager::ReportRewardedStarted(RewardedType type) {
    // One side must be a std::string, because two const char pointers cannot be added.
    Sdk::Analytics().NewDesignEvent(std::string(rewardedStart) + ToString(type));
}

void AnalyticsManager::ReportCustomEvent(const std::string& ev) { Sdk::Analytics().NewDesignEvent(ev); }

void AnalyticsManager::ReportCV(int val, bool always) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    // Without always, a value is accepted only while the saved one is 0 or 1 (or negative). With 5
    // saved, ReportCV(3, false) neither sends nor saves anything.
    if (!always && saver->GetConversionValue() > 1) return;
    // Kept in the save either way; it reaches the attribution service only with the
    // analytics consent (OnConsentsUpdate sends the kept one when consent comes later).
    if (lastConsent) UpdateConversionValue(val);
    saver->SetConversionValue(val, always);
}

void AnalyticsManager::UpdateConversionValue(int val) {
    engine::sdk::IAttribution* instance = needTenjin ? TenjinInstance() : nullptr;
    if (!instance) return;
    const std::string label = GetCoarseLabel(val);
    Log::Info("Updating Conversion V: {} {}", val, label);
    instance->UpdatePostbackConversionValue(val, label);
}

// Both limits are inclusive: 15 is LOW, 16 and 29 are MEDIUM, 30 is HIGH. Negative values fall
// into LOW.
CoarseValue AnalyticsManager::GetCoarsVelue(int val) {
    if (val <= 15) return CoarseValue::LOW;
    if (val <= 29) return CoarseValue::MEDIUM;
    return CoarseValue::HIGH;
}

std::string AnalyticsManager::GetCoarseLabel(int val) { return GetCoarseLabel(GetCoarsVelue(val)); }

// The enumerator's number is the index, so coarseLabels must keep the order of CoarseValue.
std::string AnalyticsManager::GetCoarseLabel(CoarseValue cor) { return coarseLabels[static_cast<size_t>(cor)]; }

// These values outlive any component instance, so without this one test would see the consent and
// connection of the one before. The inited flag belongs to the instance and is not touched.
void AnalyticsManager::ResetStatics() {
    lastConsent = true;
    needTenjin = true;
    tenjinKey_.clear();
    tenjinConnected_ = false;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AnalyticsManager)
