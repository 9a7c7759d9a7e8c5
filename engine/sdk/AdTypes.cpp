/*
 * Gives each ad format a lowercase name; Unknown and values outside the enum both come out as
 * "unknown".
 */
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::Unknown: break;
    }
    return "unknown";
}

}  // namespace engine::sdk
