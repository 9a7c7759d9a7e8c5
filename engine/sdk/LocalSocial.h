#pragma once
// Our stand-in for the social SDK: writes what it is sent to "social.jsonl"; its
// initialisation completes at the start of the next frame.
#include <memory>

#include "engine/sdk/EventLog.h"
#include "engine/sdk/ISocial.h"

namespace engine::sdk {

class LocalSocial : public ISocial {
public:
    LocalSocial() : log_("social.jsonl") {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void SetLimitEventUsage(bool limited) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void LogAppEvent(const std::string& eventName,
                     const nlohmann::json& parameters = nlohmann::json::object()) override;

    bool LimitEventUsage() const { return limitEventUsage_; }
    bool AutoLogAppEvents() const { return autoLogAppEvents_; }
    bool AdvertiserTracking() const { return advertiserTracking_; }
    int Activations() const { return activations_; }
    const EventLog& Events() const { return log_; }

private:
    std::shared_ptr<void> token_ = std::make_shared<int>(0);
    EventLog log_;
    bool initialized_ = false;
    bool limitEventUsage_ = false;
    bool autoLogAppEvents_ = true;
    bool advertiserTracking_ = false;
    int activations_ = 0;
};

}  // namespace engine::sdk
