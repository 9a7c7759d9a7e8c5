#pragma once
// The game's side of analytics, attribution and social events.
#include <string>

#include "game/core/Singleton.h"

namespace game {

class AnalyticsManager : public Singleton<AnalyticsManager> {
    ENGINE_COMPONENT(AnalyticsManager)
public:
    // Starts the services with the player's analytics consent.
    void Initialize(bool consent);
    bool IsInitialized() const { return initialized_; }
    bool HasConsent() const { return consent_; }
    // Reports the conversion value when `always` or the stored value is at most 1.
    void ReportCV(int value, bool always);
    void ReportDayStart(int ord);
    // A design event of this name.
    void ReportCustomEvent(const std::string& ev);
    // The player changed the consents on the consent screens opened from the settings.
    void OnConsentsUpdate(bool analsConsent, bool adsConsent);

protected:
    void Start() override;

private:
    bool initialized_ = false;
    bool consent_ = false;
};

}  // namespace game
