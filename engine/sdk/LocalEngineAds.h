#pragma once
// Our stand-in for the engine ad network: loads answer after a while with an ad or "no
// fill", shows put up the full-screen placeholder (AdScreen), and every call and answer
// is written to "ads_engine.jsonl" in the SDK data folder.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/EventLog.h"
#include "engine/sdk/IEngineAds.h"

namespace engine::sdk {

class LocalEngineAds : public IEngineAds {
public:
    LocalEngineAds();

    void Initialize(const std::string& gameId, bool testMode, EngineAdsInitializationListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& unitId, EngineAdsLoadListener listener) override;
    void Show(const std::string& unitId, EngineAdsShowListener listener) override;
    bool IsShowing() const override { return showing_; }
    void SetMetaData(const AdMetaData& metaData) override;

    // Behaviour for units without their own.
    void SetDefaultBehaviour(AdBehaviour behaviour) { defaultBehaviour_ = behaviour; }
    void SetBehaviour(const std::string& unitId, AdBehaviour behaviour) { behaviours_[unitId] = behaviour; }
    void SetInitializationFails(bool fails) { initializationFails_ = fails; }

    bool IsLoaded(const std::string& unitId) const;
    // The last value sent for a metadata entry, e.g. ("gdpr", "consent").
    std::optional<nlohmann::json> MetaData(const std::string& category, const std::string& key) const;
    const EventLog& Events() const { return log_; }

    static constexpr const char* kNetworkName = "engine ads";

private:
    const AdBehaviour& BehaviourFor(const std::string& unitId) const;

    std::shared_ptr<void> token_ = std::make_shared<int>(0);
    EventLog log_;
    AdBehaviour defaultBehaviour_;
    std::map<std::string, AdBehaviour> behaviours_;
    std::map<std::string, bool> loaded_;
    std::map<std::string, nlohmann::json> metaData_;  // category -> entries
    bool initialized_ = false;
    bool initializationFails_ = false;
    bool showing_ = false;
};

}  // namespace engine::sdk
