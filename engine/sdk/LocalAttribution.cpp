/*
 * Records attribution calls per API key and logs each with the settings behind it. The service
 * creates one instance per key on first request; its setters store their value and write a line,
 * and Connect writes a snapshot of what is stored. Settings must therefore be made before Connect
 * to appear in its line.
 */
#include "engine/sdk/LocalAttribution.h"

#include "engine/core/Log.h"
#include "engine/sdk/SdkEnvironment.h"

namespace engine::sdk {

const char* ToString(AppStoreType type) {
    switch (type) {
        case AppStoreType::GooglePlay: return "googleplay";
        case AppStoreType::Amazon: return "amazon";
        case AppStoreType::Other: return "other";
        case AppStoreType::Unspecified: break;
    }
    return "unspecified";
}

// Only the masked key is kept here. Every instance logs to the same file name, so that key is what
// tells their lines apart.
LocalAttribution::LocalAttribution(const std::string& apiKey)
    : maskedKey_(SdkEnvironment::MaskSecret(apiKey)), log_("attribution.jsonl") {}

void LocalAttribution::Write(std::string_view event, nlohmann::json fields) {
    // Replaces any "instance" entry the caller passed.
    fields["instance"] = maskedKey_;
    log_.Write(event, std::move(fields));
}

void LocalAttribution::OptIn() {
    optedIn_ = true;
    Write("OptIn");
}

void LocalAttribution::OptOut() {
    optedIn_ = false;
    Write("OptOut");
}

void LocalAttribution::OptOutParams(const std::vector<std::string>& params) {
    // Replaces the earlier list instead of adding to it.
    optOutParams_ = params;
    Write("OptOutParams", {{"params", params}});
}

void LocalAttribution::SetAppStoreType(AppStoreType type) {
    storeType_ = type;
    Write("SetAppStoreType", {{"appStoreType", ToString(type)}, {"value", static_cast<int>(type)}});
}

void LocalAttribution::Connect() {
    ++connects_;
    Write("Connect", {{"optedIn", optedIn_}, {"optOutParams", optOutParams_}, {"appStoreType", ToString(storeType_)}});
}

void LocalAttribution::UpdatePostbackConversionValue(int conversionValue, const std::string& coarseValue) {
    // An unexpected label only causes a warning; the event is still written with the label as
    // given.
    if (coarseValue != "low" && coarseValue != "medium" && coarseValue != "high")
        Log::Warning("Attribution: coarse conversion label '{}' is not low, medium or high", coarseValue);
    Write("UpdatePostbackConversionValue", {{"conversionValue", conversionValue}, {"coarseValue", coarseValue}});
}

IAttribution& LocalAttributionService::GetInstance(const std::string& apiKey) {
    // Indexing adds an empty slot for a new key, which the next line fills.
    auto& slot = instances_[apiKey];
    if (!slot) slot = std::make_unique<LocalAttribution>(apiKey);
    return *slot;
}

// Unlike GetInstance, a lookup here never creates an instance; an unknown key gives nullptr.
LocalAttribution* LocalAttributionService::Find(const std::string& apiKey) const {
    const auto it = instances_.find(apiKey);
    return it != instances_.end() ? it->second.get() : nullptr;
}

}  // namespace engine::sdk
