#pragma once
// Where the game's glue finds the outside SDKs. Each slot starts with our local stand-in
// and can be given a real binding (or a test double) without the callers changing.
#include <memory>

#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/IAttribution.h"
#include "engine/sdk/IEngineAds.h"
#include "engine/sdk/IMediationAds.h"
#include "engine/sdk/INativeDialogs.h"
#include "engine/sdk/IReviewService.h"
#include "engine/sdk/ISocial.h"

namespace engine::sdk {

class Sdk {
public:
    static IEngineAds& EngineAds();
    static IMediationAds& MediationAds();
    static IAnalytics& Analytics();
    static IAttributionService& Attribution();
    static ISocial& Social();
    static IReviewService& Review();
    static INativeDialogs& NativeDialogs();

    static void SetEngineAds(std::unique_ptr<IEngineAds> sdk);
    static void SetMediationAds(std::unique_ptr<IMediationAds> sdk);
    static void SetAnalytics(std::unique_ptr<IAnalytics> sdk);
    static void SetAttribution(std::unique_ptr<IAttributionService> sdk);
    static void SetSocial(std::unique_ptr<ISocial> sdk);
    static void SetReview(std::unique_ptr<IReviewService> sdk);
    static void SetNativeDialogs(std::unique_ptr<INativeDialogs> sdk);

    // Fresh local stand-ins everywhere, no ad on screen, no SDK timer waiting (tests, a new run).
    static void Reset();
};

}  // namespace engine::sdk
