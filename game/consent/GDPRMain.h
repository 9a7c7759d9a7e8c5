#pragma once
// The player's consent to analytics and advertising, and whether the player is of the
// age the game is made for: three flags in the preferences, asked for once on the
// consent panels. The game learns that it may start its analytics and ad services
// through the one consent-done callback: run at scene start when all three flags are
// stored, otherwise when the player submits the panels; it runs once and is cleared,
// so a later submit (from the settings) reaches only a callback registered anew.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/consent/PartnerData.h"

namespace Corvane::GDPR {

class GDPRUI;

class GDPRMain : public engine::Component {
    ENGINE_COMPONENT(GDPRMain)
public:
    static constexpr const char* AnalyticsConsentKey = "ANALYTICS_CONSENT";
    static constexpr const char* AdvertisementConsentKey = "ADVERTISEMENT_CONSENT";
    static constexpr const char* AppropriateAgeKey = "APPROPRIATE_AGE";

    bool EnableDebugMessages = false;  // diagnostics of the texts table
    std::string LocalizationCsv;       // resource name of the texts table
    std::string GameName;              // put in for "{GAME_NAME}" in the texts
    bool ExpressGDPRPopup = false;     // an adult's age confirmation accepts everything
    // The consent-done callback, or none. The orchestrator writes it under either name.
    static inline std::function<void()> _onFilledConsentsAction;
    static inline std::function<void()>& onFilledConsentsAction = _onFilledConsentsAction;
    // The panels of the consent object, set at its creation.
    static inline engine::Ref<GDPRUI> _gdprUi;
    bool AgeControl = false;  // ask for the age before the consent panel
    int TargetAge = 16;       // the youngest players the game is made for
    // The device's country is in the European Union; a device that cannot tell counts as one.
    bool IsEUPlayer = true;

    static bool IsAnalyticsConsent() { return KeyIsYes(AnalyticsConsentKey); }
    static bool IsAdvertisementConsent() { return KeyIsYes(AdvertisementConsentKey); }
    static bool IsPlayerInAppropriateAge() { return KeyIsYes(AppropriateAgeKey); }
    // All three answers are stored (a kill between their writes can leave one out).
    static bool AllConsentsStored();
    static void SetOnFilledConsentsAction(std::function<void()> action) { _onFilledConsentsAction = std::move(action); }
    // Reopens the panels on the manage-data page, only for a stored adult.
    static void EnableGdprPanel();
    // Stores the three answers as 1 or 0, runs the registered callback once and hides the
    // panels.
    static void HandleConsents(bool analytics, bool advertisement, bool adult);

    std::vector<PartnerData> GetPartnersDataList() const { return _partnersData; }
    // Exactly one of the 27 two-letter codes (upper case) of the member states.
    static bool IsEuropeanUnionMember(std::string_view countryCode);
    // Reads the device's country once; the panels ask for it before they choose a page.
    void CheckCountry();
    // The texts table, none when it is not in the content.
    std::optional<std::string> LoadLocalizationCsv() const;

    // A tracking-permission step that only another platform has.
    static void HandleATTPopup() {}
    static bool CanHandleATTPopup() { return false; }
    engine::Routine WaitForATTData();

    // A run without anyone to answer the consent screens (the runner's --consent) takes
    // the answers that were never given as yes; nothing else sets it.
    static inline bool AssumeConsentWhenUnanswered = false;

    void Configure(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    static bool KeyIsYes(std::string_view key);
    static void InvokeFilledConsentsAction();
    std::vector<PartnerData> _partnersData;
    bool countryChecked_ = false;
};

}  // namespace Corvane::GDPR
