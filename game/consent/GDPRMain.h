#pragma once
// The stored consent of the player and the one consent-done callback through which the
// game learns that it may start its analytics and ad services.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"

namespace Corvane::GDPR {

class GDPRMain : public engine::Component {
    ENGINE_COMPONENT(GDPRMain)
public:
    static constexpr const char* AnalyticsConsentKey = "ANALYTICS_CONSENT";
    static constexpr const char* AdvertisementConsentKey = "ADVERTISEMENT_CONSENT";
    static constexpr const char* AppropriateAgeKey = "APPROPRIATE_AGE";

    // The consent-done callback; the orchestrator writes it at its creation.
    static inline std::function<void()> onFilledConsentsAction;
    static void SetOnFilledConsentsAction(std::function<void()> action) { onFilledConsentsAction = std::move(action); }

    static bool IsAnalyticsConsent() { return KeyIsYes(AnalyticsConsentKey); }
    static bool IsAdvertisementConsent() { return KeyIsYes(AdvertisementConsentKey); }
    static bool IsPlayerInAppropriateAge() { return KeyIsYes(AppropriateAgeKey); }
    static bool AllConsentsStored();

    // Stores the three answers as 1 or 0, then runs the registered callback once.
    static void HandleConsents(bool analytics, bool advertisement, bool adult);

    // A run without anyone to answer the consent screens (the headless runner) may take
    // consent as given; nothing else sets it.
    static inline bool AssumeConsentWhenUnanswered = false;

    void Configure(engine::Fields& f) override;

protected:
    void Start() override;

private:
    static bool KeyIsYes(std::string_view key);
};

}  // namespace Corvane::GDPR
