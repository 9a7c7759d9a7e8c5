#pragma once
// Our stand-in for the analytics SDK: writes what it is sent to "analytics.jsonl". Like
// the real service it submits nothing before Initialize or while submission is off;
// those events are only counted.
#include "engine/sdk/EventLog.h"
#include "engine/sdk/IAnalytics.h"

namespace engine::sdk {

class LocalAnalytics : public IAnalytics {
public:
    LocalAnalytics() : log_("analytics.jsonl") {}

    void Initialize() override;
    void SetEnabledEventSubmission(bool enabled) override;
    void NewDesignEvent(const std::string& eventName) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override;

    bool IsInitialized() const { return initialized_; }
    bool SubmissionEnabled() const { return submission_; }
    int DroppedEvents() const { return dropped_; }
    const EventLog& Events() const { return log_; }

private:
    bool Submitting();

    EventLog log_;
    bool initialized_ = false;
    bool submission_ = true;
    int dropped_ = 0;
};

}  // namespace engine::sdk
