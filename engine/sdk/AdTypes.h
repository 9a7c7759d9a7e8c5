#pragma once
// What the local ad-network stand-ins share: the ad formats and the behaviour a test or
// a tester chooses for a unit (does a load fill, does the display fail, how long the
// placeholder runs), so every branch of the game's ad code can be driven.
#include <string>

#include <nlohmann/json.hpp>

namespace engine::sdk {

enum class AdFormat { Unknown, Interstitial, Rewarded, Banner };

const char* ToString(AdFormat format);

struct AdBehaviour {
    bool fill = true;               // a load finds an ad; false answers "no fill"
    float loadSeconds = 0.5f;       // from load to its answer
    bool displayFails = false;      // a show is taken, then the display fails
    float showSeconds = 5.f;        // placeholder countdown; at zero the ad has been watched
    bool rewardAfterClose = false;  // the reward notice comes after the close notice
};

// Consent and similar settings handed to an ad SDK: a category and its entries, whose
// values may be texts or booleans as the caller sends them.
struct AdMetaData {
    std::string category;
    nlohmann::json entries = nlohmann::json::object();
};

}  // namespace engine::sdk
