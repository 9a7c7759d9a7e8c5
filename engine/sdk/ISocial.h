#pragma once
// The social SDK: initialisation with a completion, app activation, app events and the
// switches for event usage, automatic app events and advertiser tracking.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::sdk {

class ISocial {
public:
    virtual ~ISocial() = default;
    virtual bool IsInitialized() const = 0;
    // onInitComplete runs later, on the main thread.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetLimitEventUsage(bool limited) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& eventName,
                             const nlohmann::json& parameters = nlohmann::json::object()) = 0;
};

}  // namespace engine::sdk
