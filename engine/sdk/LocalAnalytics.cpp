/*
 * Logs analytics calls, letting design and progression events through only while Submitting
 * agrees. Initialize and changes of the switch are logged in any state, and the switch keeps its
 * value when set before Initialize.
 */
#include "engine/sdk/LocalAnalytics.h"

namespace engine::sdk {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        case ProgressionStatus::Undefined: break;
    }
    return "Undefined";
}

void LocalAnalytics::Initialize() {
    initialized_ = true;
    log_.Write("Initialize");
}

void LocalAnalytics::SetEnabledEventSubmission(bool enabled) {
    submission_ = enabled;
    log_.Write("SetEnabledEventSubmission", {{"enabled", enabled}});
}

// More than a query: each refusal raises the dropped count, so call it exactly once per event.
bool LocalAnalytics::Submitting() {
    if (initialized_ && submission_) return true;
    ++dropped_;
    return false;
}

void LocalAnalytics::NewDesignEvent(const std::string& eventName) {
    if (Submitting()) log_.Write("DesignEvent", {{"eventId", eventName}});
}

void LocalAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    if (Submitting()) log_.Write("ProgressionEvent", {{"status", ToString(status)}, {"progression", progression}});
}

}  // namespace engine::sdk
