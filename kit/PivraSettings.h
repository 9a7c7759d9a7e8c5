#pragma once
// The kit's constants and settings. Addresses of the maker's servers, the application
// key and the privacy page are settings whose start values come from the build (empty
// unless the build gives them), so none is written in the sources; with an empty server
// every request is refused at once and the kit runs on its backup or its defaults.
#include <cstddef>
#include <string>
#include <string_view>

namespace pivra {

class PivraSettings {
public:
    static constexpr const char* ConfigPrefsKey = "_pivra_config_backup";
    static constexpr const char* LocalAssetsFileName = "PivraData.dat";
    static constexpr const char* LoggerPrefix = "<color=white>pivra</color>:";
    static constexpr const char* AdsBehaviourKey = "show_type";
    static constexpr const char* InterstitialAdTypeString = "interstitial";
    static constexpr const char* RewardedAdTypeString = "video";
    static constexpr const char* InterstitialDelayKey = "interstitial_delay";
    static constexpr const char* InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
    static constexpr const char* InterstitialFirstBootKey = "interstitial_first_boot";
    static constexpr float DefaultInterstitialDelay = 60.0f;
    static constexpr const char* ApplovinInterstitialZonesKey = "applovin_interstitial_zones";
    static constexpr const char* ApplovinRewardedZonesKey = "applovin_rewarded_zones";
    static constexpr const char* GDPRShownPrefsKey = "_gdpr_shown_";
    // clang-format off
    static constexpr const char* GDPRMessage =
        "We don’t collect your personal data, however our ads suppliers may use them to personalise ads for you. Our analytics partners may collect some of the usage data to enable us improving the application. You’ll find links to our partners’ privacy policies in our Privacy Policy."
        "\n"
        "You can opt-out ads tracking and disable analytics from settings. By pressing OK you agree that this usage data may be used for some analysis and improvements of this application.";
    // clang-format on

    // Address templates, {0} standing for the application key or the file path: the
    // content server followed by "/{0}/config.json" and by "/{0}", the test server
    // followed by "/{0}".
    static std::string ConfigUrlTemplate();
    static std::string ProductionServerPathTemplate();
    static std::string TestServerPathTemplate();
    static const std::string& PrivacyPolicyURL();

    // ---- settings
    // The application key the game starts the kit with (32 lower-case hex digits).
    static const std::string& ApplicationKey();
    static void SetApplicationKey(std::string key);
    // "https://host[:port][/prefix]", without the trailing slash.
    static const std::string& ServerAddress();
    static void SetServerAddress(std::string address);
    static const std::string& TestServerAddress();
    static void SetTestServerAddress(std::string address);
    static void SetPrivacyPolicyURL(std::string url);

    // One silence limit for every request of the kit: a server that sends nothing for this
    // long must not keep the ads from starting.
    static float RequestTimeoutSeconds();
    static void SetRequestTimeoutSeconds(float seconds);
    // The slowest transfer the kit waits for: a request may take its silence limit plus
    // its largest answer at this rate, so the limit fits the size of what it fetches.
    static float SlowestBytesPerSecond();
    static void SetSlowestBytesPerSecond(float bytesPerSecond);
    // Largest configuration document and largest content file accepted.
    static std::size_t MaxConfigurationBytes();
    static void SetMaxConfigurationBytes(std::size_t bytes);
    static std::size_t MaxContentBytes();
    static void SetMaxContentBytes(std::size_t bytes);
    // Largest width or height of a picture the kit decodes.
    static int MaxImageDimension();
    // Requests are https only, with the certificate and the host checked; the loopback
    // test server speaks plain http, so tests may allow it.
    static bool AllowPlainHttp();
    static void SetAllowPlainHttp(bool allow);

    // Every setting back to its start value (tests).
    static void Reset();
};

}  // namespace pivra
