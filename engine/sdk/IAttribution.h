#pragma once
// The attribution service's SDK: an instance per API key, opt-in or opt-out, the
// parameters left out when opted out, the app store the build comes from, a connect at
// start and resume, and the postback conversion value with its coarse label.
#include <string>
#include <vector>

namespace engine::sdk {

enum class AppStoreType { Unspecified = 0, GooglePlay = 1, Amazon = 2, Other = 3 };

const char* ToString(AppStoreType type);

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    virtual void OptOutParams(const std::vector<std::string>& params) = 0;
    virtual void SetAppStoreType(AppStoreType type) = 0;
    virtual void Connect() = 0;
    // coarseValue is "low", "medium" or "high".
    virtual void UpdatePostbackConversionValue(int conversionValue, const std::string& coarseValue) = 0;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    // The same key gives the same instance for the whole run.
    virtual IAttribution& GetInstance(const std::string& apiKey) = 0;
};

}  // namespace engine::sdk
