#include "game/ads/AnalyticsManager.h"

#include "engine/sdk/Sdk.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"

namespace game {

void AnalyticsManager::Start() {
    if (GameManager* gm = GameManager::Instance())
        gm->OnAnalyticsAdsConsentChanged.Add(this, &AnalyticsManager::OnConsentsUpdate);
}

void AnalyticsManager::Initialize(bool consent) {
    consent_ = consent;
    initialized_ = true;
    engine::sdk::IAnalytics& analytics = engine::sdk::Sdk::Analytics();
    analytics.Initialize();
    analytics.SetEnabledEventSubmission(consent_);
}

void AnalyticsManager::OnConsentsUpdate(bool analsConsent, bool adsConsent) {
    engine::sdk::Sdk::Social().SetAdvertiserTrackingEnabled(adsConsent);
    engine::sdk::Sdk::EngineAds().SetMetaData({"gdpr", {{"consent", adsConsent}}});
    if (analsConsent == consent_) return;
    consent_ = analsConsent;
    engine::sdk::Sdk::Analytics().SetEnabledEventSubmission(analsConsent);
    engine::sdk::Sdk::Social().SetLimitEventUsage(!analsConsent);
}

void AnalyticsManager::ReportCustomEvent(const std::string& ev) { engine::sdk::Sdk::Analytics().NewDesignEvent(ev); }

void AnalyticsManager::ReportCV(int value, bool always) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    if (always || saver->GetConversionValue() <= 1) saver->SetConversionValue(value, always);
}

void AnalyticsManager::ReportDayStart(int) {}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AnalyticsManager)
