#pragma once
// The game's side of analytics, attribution and social events.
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

private:
    bool initialized_ = false;
    bool consent_ = false;
};

}  // namespace game
