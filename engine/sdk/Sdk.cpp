/*
 * Holds the one current implementation of each SDK service for the whole program. A getter creates
 * the default on first use, and a setter puts another in its place. References from a getter last
 * only until that service is set again or Reset runs, so callers should fetch them anew instead of
 * storing them.
 */
#include "engine/sdk/Sdk.h"

#include "engine/sdk/AdScreen.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalEngineAds.h"
#include "engine/sdk/LocalMediationAds.h"
#include "engine/sdk/LocalReviewService.h"
#include "engine/sdk/LocalSocial.h"
#include "engine/sdk/SdkTimers.h"
#include "engine/sdk/UnsupportedNativeDialogs.h"

namespace engine::sdk {
namespace {
struct Slots {
    std::unique_ptr<IEngineAds> engineAds;
    std::unique_ptr<IMediationAds> mediationAds;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IAttributionService> attribution;
    std::unique_ptr<ISocial> social;
    std::unique_ptr<IReviewService> review;
    std::unique_ptr<INativeDialogs> nativeDialogs;
};
// A function-local static is built on the first call, so the slots are ready even if another
// file's static initialiser asks for a service.
Slots& S() {
    static Slots s;
    return s;
}
// The caller names only Local; the interface type is deduced from the slot. An empty slot is
// filled here, so setting a service to null brings the default back at the next get.
template <class Local, class I>
I& Get(std::unique_ptr<I>& slot) {
    if (!slot) slot = std::make_unique<Local>();
    return *slot;
}
}  // namespace

IEngineAds& Sdk::EngineAds() { return Get<LocalEngineAds>(S().engineAds); }
IMediationAds& Sdk::MediationAds() { return Get<LocalMediationAds>(S().mediationAds); }
IAnalytics& Sdk::Analytics() { return Get<LocalAnalytics>(S().analytics); }
IAttributionService& Sdk::Attribution() { return Get<LocalAttributionService>(S().attribution); }
ISocial& Sdk::Social() { return Get<LocalSocial>(S().social); }
IReviewService& Sdk::Review() { return Get<LocalReviewService>(S().review); }
INativeDialogs& Sdk::NativeDialogs() { return Get<UnsupportedNativeDialogs>(S().nativeDialogs); }

void Sdk::SetEngineAds(std::unique_ptr<IEngineAds> sdk) { S().engineAds = std::move(sdk); }
void Sdk::SetMediationAds(std::unique_ptr<IMediationAds> sdk) { S().mediationAds = std::move(sdk); }
void Sdk::SetAnalytics(std::unique_ptr<IAnalytics> sdk) { S().analytics = std::move(sdk); }
void Sdk::SetAttribution(std::unique_ptr<IAttributionService> sdk) { S().attribution = std::move(sdk); }
void Sdk::SetSocial(std::unique_ptr<ISocial> sdk) { S().social = std::move(sdk); }
void Sdk::SetReview(std::unique_ptr<IReviewService> sdk) { S().review = std::move(sdk); }
void Sdk::SetNativeDialogs(std::unique_ptr<INativeDialogs> sdk) { S().nativeDialogs = std::move(sdk); }

void Sdk::Reset() {
    // The screen and the timers were given callbacks that capture the services, so they are reset
    // before the services are destroyed.
    AdScreen::Reset();
    SdkTimers::Clear();
    // Assigning empty slots destroys the services; the next getter call starts a new one with
    // fresh state.
    S() = Slots{};
}

}  // namespace engine::sdk
