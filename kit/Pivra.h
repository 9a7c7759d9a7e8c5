#pragma once
// The one entry point of the services kit. Initialize starts the download of the remote
// configuration; its result builds the ad-network system, the content cache and the
// cross-promotion, starts the ad facade and raises OnInitializationCompleted, on success
// and on failure, so the kit never holds the game back. Everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "kit/AdsNetworks/AdsNetworksSystem.h"
#include "kit/Config/Configuration.h"
#include "kit/Config/ConfigurationDownloader.h"
#include "kit/Content/ContentAsset.h"
#include "kit/Content/ContentManager.h"
#include "kit/CrossPromo/CrossPromoData.h"
#include "kit/CrossPromo/CrossPromoManager.h"
#include "kit/PivraDataDownloader.h"
#include "kit/Utils/Logger.h"
#include "kit/Utils/NumberText.h"
#include "kit/Utils/PivraRoutineRunner.h"

namespace pivra {

class Pivra {
public:
    using DownloadConfigResult = Config::ConfigurationDownloader::DownloadConfigResult;
    using SupportedAdsType = AdsNetworks::SupportedAdsType;
    using SupportedAdsNetwork = AdsNetworks::SupportedAdsNetwork;

    // Starts the kit once a run; a later call changes nothing. In debug mode `appKey` is
    // the configuration's whole address. Always false: the outcome comes through the notice.
    static bool Initialize(const std::string& appKey, bool debugMode);

    static inline engine::Event<bool> OnInitializationCompleted = engine::Event<bool>::WithEmptyHandler();
    static inline engine::Event<> OnContentDownloaded = engine::Event<>::WithEmptyHandler();
    static inline engine::Event<> OnCrossPromoReady = engine::Event<>::WithEmptyHandler();

    // True once a configuration was parsed and the kit built on it; never reset in a run.
    static bool Initialized() { return initialized_; }
    static bool DebugMode() { return debugMode_; }
    // The server's app_id: empty before any result, absent after a failed download.
    static std::optional<std::string> AppKey();

    static bool EnableInfoLogs() { return Utils::Logger::EnableInfos; }
    static void SetEnableInfoLogs(bool enable) { Utils::Logger::EnableInfos = enable; }
    static bool EnableErrorLogs() { return Utils::Logger::EnableErrors; }
    static void SetEnableErrorLogs(bool enable) { Utils::Logger::EnableErrors = enable; }

    // The shared downloader and the kit's routine host, each on a scene object of its own
    // that survives scene loads, made on first use (again when destroyed). Null only
    // without a scene.
    static PivraDataDownloader* DataDownloader();
    static Utils::PivraRoutineRunner* RoutineRunner();

    // ---- metadata of the configuration (keys compared exactly; the first entry wins)
    static bool HasMetadataKey(std::string_view key);
    static std::optional<std::string> GetMetadataValueRaw(std::string_view key);
    // The value read as T (a number type, or text) in the kit's one number format; the
    // default when the key is missing or the value does not convert (logged).
    template <class T>
    static T GetMetadataValue(std::string_view key, T defaultValue);
    // In memory only: replaces the first entry of the key or appends one.
    static void SetMetadataValue(std::string_view key, std::string_view value);

    // ---- ad networks (neutral answers before a successful start-up)
    static std::vector<SupportedAdsType> SupportedAdsTypes();
    static std::vector<SupportedAdsNetwork> SupportedAdsNetworks();
    static std::optional<std::vector<SupportedAdsNetwork>> GetSupportedAdsNetworksForType(std::string_view adTypeName);
    static SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    static SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    static bool IsAdTypeSupported(std::string_view adTypeName);
    static bool IsAdNetworkSupported(std::string_view networkName);
    static void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    static void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

    // ---- content cache
    static bool IsContentManagerReady();
    static bool GetAsset(const std::string& id, Content::ContentAsset& asset);
    // The file's https address on the content server (the test server in debug mode),
    // the path percent-encoded where it leaves the characters of a URL path.
    static std::string GetUrlFromFilePath(std::string_view filePath);

    // ---- cross-promotion
    static bool CrossPromoInitialized();
    static std::shared_ptr<CrossPromo::CrossPromoData> GetPromoData();
    static void CrossPromoAdClicked(const std::shared_ptr<CrossPromo::CrossPromoData>& data);

    // Asks the native message platform for the privacy notice. Always true.
    static bool ShowGdprWindow();

    // The handler of the configuration result: the start-up proper.
    static void OnConfigurationDownloaded(const DownloadConfigResult& result);

    // Back to the state before Initialize, helper objects and notices included (tests).
    static void Reset();

private:
    static bool ParseConfiguration(const Config::ConfigurationJson& json);
    static void BuildServices();

    static inline std::shared_ptr<Config::Configuration> _configuration;
    static inline std::unique_ptr<AdsNetworks::AdsNetworksSystem> _adsNetworksSystem;
    static inline std::unique_ptr<Content::ContentManager> _contentManager;
    static inline std::unique_ptr<CrossPromo::CrossPromoManager> _crossPromoManager;
    static inline bool initialized_ = false;
    static inline bool debugMode_ = false;
    static inline bool started_ = false;
    static inline engine::Subscription configResult_;
    static inline engine::Ref<PivraDataDownloader> _dataDownloader;
    static inline engine::Ref<Utils::PivraRoutineRunner> routineRunner_;
};

template <class T>
T Pivra::GetMetadataValue(std::string_view key, T defaultValue) {
    const auto raw = GetMetadataValueRaw(key);
    if (!raw) return defaultValue;
    if constexpr (std::is_same_v<T, std::string>) {
        return *raw;
    } else {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "metadata values are numbers or texts");
        std::string error;
        if constexpr (std::is_integral_v<T>) {
            const auto value = Utils::NumberText::ToInt64(raw, &error);
            if (value && std::in_range<T>(*value)) return static_cast<T>(*value);
            if (value) error = "\"" + *raw + "\" is out of range";
        } else {
            if (const auto value = Utils::NumberText::ToDouble(raw, &error)) return static_cast<T>(*value);
        }
        Utils::Logger::Error("GetMetadataValue converting error: " + error);
        return defaultValue;
    }
}

}  // namespace pivra
