/*
 * Fills a PartnerData from a JSON object, where an absent key gives an empty string or false
 * instead of an error.
 */
#include "game/consent/PartnerData.h"

#include <nlohmann/json.hpp>

namespace Corvane::GDPR {

void from_json(const nlohmann::json& j, PartnerData& p) {
    p.PartnerName = j.value("PartnerName", std::string());
    p.PartnerPolicyLink = j.value("PartnerPolicyLink", std::string());
    p.IsAnalyticsPartner = j.value("IsAnalyticsPartner", false);
}

}  // namespace Corvane::GDPR
