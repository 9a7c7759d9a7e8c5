#pragma once
// One analytics or advertising partner that the manage-data panel lists, with the
// address of its privacy policy when it has one.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Corvane::GDPR {

struct PartnerData {
    std::string PartnerName;
    std::string PartnerPolicyLink;
    bool IsAnalyticsPartner = false;  // false: an advertising partner
};

void from_json(const nlohmann::json& j, PartnerData& p);

}  // namespace Corvane::GDPR
