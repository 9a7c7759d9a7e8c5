/*
 * Decides whether a rating prompt is due and runs the store's review flow as a coroutine.
 * ShowRateApp checks the gate, books the ask in the save and hands over to ShowRating, which
 * starts requireRate without any check. The routine waits for the request and then for the launch,
 * logging an error from either.
 */
#include "game/ads/RateMyApp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "game/save/DataSaver.h"

namespace game {

using engine::Log;

bool RateMyApp::ShouldAsk(float secondsSinceStart, int asks, int dayNumber) {
    // The last test spaces the asks: after one ask, day 2 fails (2 < 2) and day 3 passes (2 < 3).
    return secondsSinceStart > MinSecondsSinceStart && asks < MaxAsks && 2 * asks < dayNumber;
}

void RateMyApp::ShowRateApp() {
    Log::Info("Check Showing review request");
    DataSaver* saver = DataSaver::Instance();
    // Without a save there is no count to check or raise, so nothing is asked.
    if (!saver || !ShouldAsk(engine::Time::time(), saver->GetReviewAsks(), saver->GetDayNumber())) return;
    Log::Info("Check Showing review request");
    saver->IncreaseReviewAsks();
    ShowRating();
}

void RateMyApp::ShowRating() { StartCoroutine(requireRate()); }

engine::Routine RateMyApp::requireRate() {
    engine::sdk::IReviewService& review = engine::sdk::Sdk::Review();
    // The operations stay alive as locals of the routine; the waits only look at them.
    const auto request = review.RequestReviewFlow();
    const engine::sdk::RequestReviewOperation* requested = request.get();
    co_await engine::WaitUntil{[requested] { return requested->IsDone(); }};
    if (request->Error() != engine::sdk::ReviewErrorCode::NoError) {
        Log::Info(std::string("Rate APP error: ") + engine::sdk::ToString(request->Error()));
        co_return;
    }
    // The launch needs the result of the finished request, so it comes only after the wait and the
    // error check.
    const auto launch = engine::sdk::Sdk::Review().LaunchReviewFlow(request->GetResult());
    const engine::sdk::ReviewOperation* launched = launch.get();
    co_await engine::WaitUntil{[launched] { return launched->IsDone(); }};
    if (launch->Error() != engine::sdk::ReviewErrorCode::NoError)
        Log::Info(std::string("Rate APP error 2: ") + engine::sdk::ToString(launch->Error()));
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::RateMyApp)
