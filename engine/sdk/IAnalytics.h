#pragma once
// The analytics service's SDK: design events and progression events, with a switch for
// event submission that follows the player's analytics consent.
#include <string>

namespace engine::sdk {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

const char* ToString(ProgressionStatus status);

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
};

}  // namespace engine::sdk
