#include "game/consent/GDPRMain.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace Corvane::GDPR {

bool GDPRMain::KeyIsYes(std::string_view key) {
    auto& prefs = engine::Preferences::Instance();
    return prefs.HasKey(key) && prefs.GetInt(key) == 1;
}

bool GDPRMain::AllConsentsStored() {
    auto& prefs = engine::Preferences::Instance();
    return prefs.HasKey(AnalyticsConsentKey) && prefs.HasKey(AdvertisementConsentKey) &&
           prefs.HasKey(AppropriateAgeKey);
}

void GDPRMain::HandleConsents(bool analytics, bool advertisement, bool adult) {
    auto& prefs = engine::Preferences::Instance();
    prefs.SetInt(AnalyticsConsentKey, analytics ? 1 : 0);
    prefs.SetInt(AdvertisementConsentKey, advertisement ? 1 : 0);
    prefs.SetInt(AppropriateAgeKey, adult ? 1 : 0);
    if (onFilledConsentsAction) {
        auto action = std::move(onFilledConsentsAction);
        onFilledConsentsAction = nullptr;
        action();
    }
    engine::Log::Warning("AGE: {}", prefs.GetInt(AppropriateAgeKey));
    engine::Log::Warning("ADVERTISEMENT: {}", prefs.GetInt(AdvertisementConsentKey));
    engine::Log::Warning("ANALYTICS: {}", prefs.GetInt(AnalyticsConsentKey));
}

void GDPRMain::Configure(engine::Fields&) {}

void GDPRMain::Start() {
    if (AllConsentsStored()) {
        if (onFilledConsentsAction) onFilledConsentsAction();
        return;
    }
    if (AssumeConsentWhenUnanswered) HandleConsents(true, true, true);
}

}  // namespace Corvane::GDPR

using Corvane::GDPR::GDPRMain;
ENGINE_REGISTER_COMPONENT(GDPRMain)
