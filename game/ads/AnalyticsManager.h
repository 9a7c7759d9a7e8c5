#pragma once
// The game's glue to the analytics service (design and progression events), the
// attribution service (opt-in, a connect at start and at every resume, conversion values
// with their coarse label) and the social SDK. The analytics consent switches event
// submission, attribution and social app events; the advertising consent switches
// advertiser tracking and the ad networks' consent.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/ads/CoarseValue.h"
#include "game/ads/RewardedType.h"
#include "game/core/Singleton.h"

namespace engine::sdk {
class IAttribution;
}

namespace game {

class VexaFacebookStarter;

class AnalyticsManager : public Singleton<AnalyticsManager> {
    ENGINE_COMPONENT(AnalyticsManager)
public:
    static constexpr std::array<const char*, 3> coarseLabels{"low", "medium", "high"};
    static constexpr const char* checkout = "CHECKOUT_";
    static constexpr const char* productOrder = "PRODUCT_ORDER_";
    static constexpr const char* furniture_order = "FURNITURE_ORDER_";
    static constexpr const char* rewardedStart = "REWARDED_";
    static constexpr const char* newDay = "DAY_";
    static constexpr const char* tutorial = "TUTORIAL_";
    static constexpr int maxNumber = 30;
    static inline bool lastConsent = true;
    static inline bool needTenjin = true;

    engine::Ref<VexaFacebookStarter> FacebookStarter;
    bool inited = false;

    void Configure(engine::Fields& f) override;

    // At consent done, with the stored analytics and advertising consents.
    void Initialize(bool consent, bool adsConsent);
    void OnConsentsUpdate(bool analsConsent, bool adsConsent);
    bool IsInitialized() const { return inited; }

    static void ReportTutorial(int check);
    static void ReportDayStart(int ord);
    static void ReportCV(int val, bool always);
    static void UpdateConversionValue(int val);
    static std::string GetCoarseLabel(int val);
    static std::string GetCoarseLabel(CoarseValue cor);
    static CoarseValue GetCoarsVelue(int val);
    static void TenjinConnect(bool consent);
    static std::string GetTenjinSDKKey();
    static void ReportCheckout(int check);
    static void ReportProductOrder(int ord);
    static void ReportFurnitureOrder(int ord);
    static void ReportRewardedStarted(RewardedType type);
    static void ReportInterstitial() {}
    static void ReportCustomEvent(const std::string& ev);
    // The attribution instance of the last connect; null before the first.
    static engine::sdk::IAttribution* TenjinInstance();

    // The static state back to its start (tests).
    static void ResetStatics();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    // "prefix" + n while n <= maxNumber, then always the bare prefix.
    static void ReportNumbered(const char* prefix, int n);
    static inline std::string tenjinKey_;
    static inline bool tenjinConnected_ = false;
};

}  // namespace game
