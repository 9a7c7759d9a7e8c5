/*
 * Writes the tracked job's remaining time onto a 3D label, when the job is set and again on each
 * update. It shares the job record and only reads its timer.
 */
#include "game/expansion/jobs/ClientWaitForJobCompleteTimer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/render/TextLabel3D.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientWaitForJobCompleteTimer)

void ClientWaitForJobCompleteTimer::Configure(engine::Fields& f) { f("text", text); }

void ClientWaitForJobCompleteTimer::SetTrackedJob(std::shared_ptr<ActiveJobDatabox> job) {
    activeJobDatabox = std::move(job);
    // Fills the label at once, so it does not keep its old text until the next update.
    Update();
}

std::string ClientWaitForJobCompleteTimer::Countdown(float seconds) {
    // A repair of 14 minutes at most; the clamp keeps a stray value from writing nonsense.
    const long long whole = static_cast<long long>(seconds > 0.f ? std::min(seconds, 5999.f) : 0.f);
    char out[48];
    // The cap of 5999 seconds comes out as 99:59, so the minutes never need a third digit.
    std::snprintf(out, sizeof out, "%02lld:%02lld", whole / 60, whole % 60);
    return out;
}

void ClientWaitForJobCompleteTimer::Update() {
    if (activeJobDatabox && text) text->SetText(Countdown(activeJobDatabox->Timer));
}

}  // namespace game
