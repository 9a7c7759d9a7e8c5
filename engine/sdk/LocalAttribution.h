/*
 * Keeps one attribution instance per API key, each with its own event log and readable state.
 * Callers reach an instance through the service, which owns it; the const getters let other code
 * read back what the instance was told.
 */
#pragma once
// Our stand-in for the attribution SDK: writes what it is sent to "attribution.jsonl",
// naming the instance by its masked API key only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/EventLog.h"
#include "engine/sdk/IAttribution.h"

namespace engine::sdk {

class LocalAttribution : public IAttribution {
public:
    explicit LocalAttribution(const std::string& apiKey);

    void OptIn() override;
    void OptOut() override;
    void OptOutParams(const std::vector<std::string>& params) override;
    void SetAppStoreType(AppStoreType type) override;
    void Connect() override;
    void UpdatePostbackConversionValue(int conversionValue, const std::string& coarseValue) override;

    bool OptedIn() const { return optedIn_; }
    AppStoreType StoreType() const { return storeType_; }
    int Connects() const { return connects_; }
    const EventLog& Events() const { return log_; }

private:
    // The default is an empty object rather than null, so an event without details still carries a
    // JSON object.
    void Write(std::string_view event, nlohmann::json fields = nlohmann::json::object());

    std::string maskedKey_;
    EventLog log_;
    bool optedIn_ = false;
    std::vector<std::string> optOutParams_;
    AppStoreType storeType_ = AppStoreType::Unspecified;
    int connects_ = 0;
};

class LocalAttributionService : public IAttributionService {
public:
    IAttribution& GetInstance(const std::string& apiKey) override;
    LocalAttribution* Find(const std::string& apiKey) const;

private:
    // The map holds pointers, so adding an instance doesn't move the others, and references handed
    // out earlier stay valid.
    std::map<std::string, std::unique_ptr<LocalAttribution>> instances_;
};

}  // namespace engine::sdk
