/*
 * Keeps the three consent answers as integers in the preferences and tells the game once when they
 * are settled. Awake finds the panels and reads the country; Start then runs the registered
 * callback for answers already stored or, in a run with nobody to answer, fills the gaps itself. A
 * submit from the panels arrives in HandleConsents, which stores first and runs the callback
 * second, so that the callback can already query the answers. The callback and the reference to
 * the panels are static, so all instances share them.
 */
#include "game/consent/GDPRMain.h"

#include <algorithm>
#include <array>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/consent/GDPRUI.h"

namespace Corvane::GDPR {
namespace {
constexpr std::array<std::string_view, 27> kEuropeanUnion{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                                          "FR", "GR", "ES", "NL", "IE", "LT", "LU", "MT", "DE",
                                                          "PL", "PT", "RO", "SE", "SK", "SI", "HU", "IT", "LV"};
}  // namespace

// A key that was never stored reads as no, just like a stored 0; AllConsentsStored tells an
// unanswered question from a refusal.
bool GDPRMain::KeyIsYes(std::string_view key) {
    auto& prefs = engine::Preferences::Instance();
    return prefs.HasKey(key) && prefs.GetInt(key) == 1;
}

bool GDPRMain::AllConsentsStored() {
    auto& prefs = engine::Preferences::Instance();
    return prefs.HasKey(AnalyticsConsentKey) && prefs.HasKey(AdvertisementConsentKey) &&
           prefs.HasKey(AppropriateAgeKey);
}

bool GDPRMain::IsEuropeanUnionMember(std::string_view countryCode) {
    return std::find(kEuropeanUnion.begin(), kEuropeanUnion.end(), countryCode) != kEuropeanUnion.end();
}

void GDPRMain::CheckCountry() {
    if (countryChecked_) return;
    // GDPRUI::Awake calls this too. The flag is set before the read, so a device without a country
    // is warned about once, and IsEUPlayer then keeps its default of true.
    countryChecked_ = true;
    const std::string country = engine::Platform::Country();
    if (country.empty()) {
        engine::Log::Warning("GDPR: the device tells no country; the player counts as in the European Union");
        return;
    }
    IsEUPlayer = IsEuropeanUnionMember(country);
}

std::optional<std::string> GDPRMain::LoadLocalizationCsv() const {
    if (LocalizationCsv.empty()) return std::nullopt;
    return engine::Resources::LoadText(LocalizationCsv);
}

void GDPRMain::InvokeFilledConsentsAction() {
    // Taken out first: the callback may register the next one.
    auto action = std::move(_onFilledConsentsAction);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing this
    // after the call would wipe a callback that the action had just registered.
    _onFilledConsentsAction = nullptr;
    if (action) action();
}

void GDPRMain::HandleConsents(bool analytics, bool advertisement, bool adult) {
    auto& prefs = engine::Preferences::Instance();
    prefs.SetInt(AnalyticsConsentKey, analytics ? 1 : 0);
    prefs.SetInt(AdvertisementConsentKey, advertisement ? 1 : 0);
    prefs.SetInt(AppropriateAgeKey, adult ? 1 : 0);
    InvokeFilledConsentsAction();
    // Only the first child is deactivated. The object that carries GDPRUI is left as it is, so its
    // key subscription lives on and the panels can be opened again.
    if (GDPRUI* ui = _gdprUi.get()) {
        const auto& children = ui->gameObject()->transform()->children();
        if (!children.empty()) children.front()->gameObject()->SetActive(false);
    }
    engine::Log::Warning("AGE: {}", prefs.GetInt(AppropriateAgeKey));
    engine::Log::Warning("ADVERTISEMENT: {}", prefs.GetInt(AdvertisementConsentKey));
    engine::Log::Warning("ANALYTICS: {}", prefs.GetInt(AnalyticsConsentKey));
}

void GDPRMain::EnableGdprPanel() {
    if (!IsPlayerInAppropriateAge()) return;
    if (GDPRUI* ui = _gdprUi.get()) ui->EnableGdprPanel(true);
}

engine::Routine GDPRMain::WaitForATTData() { co_await engine::NextFrame{}; }

void GDPRMain::Configure(engine::Fields& f) {
    f("EnableDebugMessages", EnableDebugMessages)("LocalizationCsv", LocalizationCsv)("GameName", GameName)(
        "ExpressGDPRPopup", ExpressGDPRPopup)("AgeControl", AgeControl)("TargetAge", TargetAge)("_partnersData",
                                                                                                _partnersData);
}

void GDPRMain::Awake() {
    _gdprUi = GetComponent<GDPRUI>();
    CheckCountry();
}

void GDPRMain::Start() {
    if (AllConsentsStored()) {
        // Cleared like a submit clears it, so analytics and ads start once a run.
        InvokeFilledConsentsAction();
        return;
    }
    if (!AssumeConsentWhenUnanswered) return;
    // Only what was never answered is taken as given; a refusal stored before a kill stays.
    const auto& prefs = engine::Preferences::Instance();
    // With nothing stored but an analytics refusal, the call below writes 0, 1 and 1.
    const auto given = [&](const char* key) { return !prefs.HasKey(key) || prefs.GetInt(key) == 1; };
    HandleConsents(given(AnalyticsConsentKey), given(AdvertisementConsentKey), given(AppropriateAgeKey));
}

}  // namespace Corvane::GDPR

using Corvane::GDPR::GDPRMain;
ENGINE_REGISTER_COMPONENT(GDPRMain)
