/*
 * Runs the kit from static state that one configuration result fills. Initialize subscribes and
 * asks for the configuration; OnConfigurationDownloaded parses it, turns to the backup when a
 * downloaded document is refused, and lets BuildServices create the managers that later calls
 * forward to. Until then those managers are null, so the forwarding calls test for them first. The
 * ad facade starts on either outcome, and OnInitializationCompleted is raised last, so a handler
 * that receives true finds the services in place.
 */
#include "kit/Pivra.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/UrlOpener.h"
#include "kit/Ads/PivraAdsManager.h"
#include "kit/Config/ConfigurationBackup.h"
#include "kit/Config/ConfigurationParser.h"
#include "kit/Content/ContentManager.h"
#include "kit/CrossPromo/CrossPromoManager.h"
#include "kit/NativeMessages/Messages.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/UrlPath.h"

namespace pivra {

using Config::ConfigurationDownloader;
using Utils::Logger;

namespace {

// Without a current scene this returns null and leaves `kept` empty, so the next call tries again.
template <class T>
T* PersistentHelper(engine::Ref<T>& kept, const char* objectName) {
    if (!kept) {
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        engine::GameObject* object = scene->CreateGameObject(objectName);
        object->DontDestroyOnLoad();
        kept = object->AddComponent<T>();
    }
    return kept.get();
}

// Fills in the first {0} only; a pattern without one comes back unchanged. "x/{0}" with "a.png"
// gives "x/a.png".
std::string Format(std::string pattern, std::string_view value) {
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

bool Pivra::Initialize(const std::string& appKey, bool debugMode) {
    if (started_) {
        // One configuration a run: a second start-up would subscribe and download again.
        Logger::Info("already started; the configuration of this run stays");
        return false;
    }
    started_ = true;
    // Must come before the request, because the downloader logs the address, which may carry the
    // key.
    Logger::HideSecret(appKey);
    debugMode_ = debugMode;
    // Subscribed before the download is asked for, so that a result raised within that very call
    // is heard too.
    configResult_ = ConfigurationDownloader::OnDownloadConfigCompleted.Subscribe(
        [](const DownloadConfigResult& result) { OnConfigurationDownloaded(result); });
    if (debugMode) ConfigurationDownloader::DownloadFromUrl(appKey);
    else ConfigurationDownloader::Download(appKey);
    return false;
}

// Serves the downloaded document and the backup alike, filling the _configuration that
// OnConfigurationDownloaded has created.
bool Pivra::ParseConfiguration(const Config::ConfigurationJson& json) {
    // Indented, and without the application key, which no log line may show.
    Logger::Info(json.ToJson(false).dump(4));
    if (Config::ConfigurationParser::Parse(json, _configuration)) return true;
    Logger::Error("couldn't parse configuration json object!");
    return false;
}

// Example: a downloaded document is refused, so `parsed` is false and the backup is tried; if that
// parses, the services are built and the notice carries true. A successful result with Downloaded
// false takes neither branch: it is not saved as a backup, and no other backup is tried.
void Pivra::OnConfigurationDownloaded(const DownloadConfigResult& result) {
    // Created before the success test, so after a failure AppKey answers from this fresh object
    // and no longer with the empty text that means no result yet.
    _configuration = std::make_shared<Config::Configuration>();
    if (!result.Success) {
        Logger::Error("couldn't download any config. default behaviour is enabled.");
        Ads::PivraAdsManager::Initialize();
        OnInitializationCompleted.Raise(false);
        return;
    }
    bool parsed = ParseConfiguration(result.ConfigurationJson);
    if (parsed && result.Downloaded) {
        // Only a document the parser accepted may replace the last good one.
        Config::ConfigurationBackup::SubmitConfig(result.Text);
    } else if (!parsed && result.Downloaded) {
        Logger::Info("Couldn't use the downloaded config, trying to reach a backup");
        Config::ConfigurationJson backup;
        // When no backup loads, `parsed` stays false: no services are built, yet the ads still
        // start and the notice is raised.
        if (ConfigurationDownloader::LoadBackup(backup)) parsed = ParseConfiguration(backup);
    }
    if (parsed) BuildServices();
    Ads::PivraAdsManager::Initialize();
    OnInitializationCompleted.Raise(parsed);
}

// Needs a parsed _configuration, which it dereferences untested.
void Pivra::BuildServices() {
    _adsNetworksSystem = std::make_unique<AdsNetworks::AdsNetworksSystem>(
        _configuration->AdsNetworks.value_or(std::vector<Config::AdsNetworkInfo>{}));
    _contentManager = std::make_unique<Content::ContentManager>(_configuration->Content);
    _contentManager->OnContentDownloaded.Add([] { OnContentDownloaded.Raise(); });
    _crossPromoManager = std::make_unique<CrossPromo::CrossPromoManager>();
    _crossPromoManager->OnInitialized.Add([] { OnCrossPromoReady.Raise(); });
    // Reads the static pointers when the notice comes instead of capturing them, so it does
    // nothing once Reset has emptied either one.
    _contentManager->OnContentDownloaded.Add([] {
        if (_crossPromoManager && _contentManager) _crossPromoManager->FeedWithAssets(_contentManager->GetAllAssets());
    });
    // Comes after all the handlers are attached, so a notice raised during Process reaches them.
    // Such a handler still sees Initialized() as false, since the flag is set below.
    _contentManager->Process();
    Logger::Info("successfully initialized");
    initialized_ = true;
}

std::optional<std::string> Pivra::AppKey() {
    if (!_configuration) return std::string();
    return _configuration->ApplicationKey;
}

PivraDataDownloader* Pivra::DataDownloader() {
    return PersistentHelper(_dataDownloader, PivraDataDownloader::ObjectName);
}

Utils::PivraRoutineRunner* Pivra::RoutineRunner() { return PersistentHelper(routineRunner_, "[PivraRoutineRunner]"); }

// ---- metadata

bool Pivra::HasMetadataKey(std::string_view key) { return GetMetadataValueRaw(key).has_value(); }

// Nothing is returned in three cases: no configuration yet, a configuration without a metadata
// list, or a list without the key.
std::optional<std::string> Pivra::GetMetadataValueRaw(std::string_view key) {
    if (!_configuration || !_configuration->Metadata) return std::nullopt;
    const auto& list = *_configuration->Metadata;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.Key == key; });
    if (it == list.end()) return std::nullopt;
    return it->Value;
}

// Does nothing without a configuration or its metadata list; it creates neither. With a=1 in the
// list, setting a to 2 changes that entry in place, and setting b to 3 adds a second one.
void Pivra::SetMetadataValue(std::string_view key, std::string_view value) {
    if (!_configuration || !_configuration->Metadata) return;
    auto& list = *_configuration->Metadata;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.Key == key; });
    if (it != list.end()) it->Value = std::string(value);
    else list.emplace_back(std::string(key), std::string(value));
}

// ---- ad networks

std::vector<Pivra::SupportedAdsType> Pivra::SupportedAdsTypes() {
    return _adsNetworksSystem ? _adsNetworksSystem->SupportedAdsTypes() : std::vector<SupportedAdsType>{};
}

std::vector<Pivra::SupportedAdsNetwork> Pivra::SupportedAdsNetworks() {
    return _adsNetworksSystem ? _adsNetworksSystem->SupportedAdsNetworks() : std::vector<SupportedAdsNetwork>{};
}

// Both a missing system and a null answer from it become nullopt; otherwise the caller gets its
// own copy of the list.
std::optional<std::vector<Pivra::SupportedAdsNetwork>> Pivra::GetSupportedAdsNetworksForType(
    std::string_view adTypeName) {
    if (!_adsNetworksSystem) return std::nullopt;
    const auto* networks = _adsNetworksSystem->GetSupportedAdsNetworksForType(adTypeName);
    if (!networks) return std::nullopt;
    return *networks;
}

Pivra::SupportedAdsNetwork Pivra::NextAdNetworkForType(int adTypeId) {
    return _adsNetworksSystem ? _adsNetworksSystem->NextAdNetworkForType(adTypeId) : SupportedAdsNetwork{-1, ""};
}

Pivra::SupportedAdsNetwork Pivra::NextAdNetworkForType(std::string_view adTypeName) {
    return _adsNetworksSystem ? _adsNetworksSystem->NextAdNetworkForType(adTypeName) : SupportedAdsNetwork{-1, ""};
}

// The name must match exactly, case included. Before start-up the list is empty, so the answer is
// false.
bool Pivra::IsAdTypeSupported(std::string_view adTypeName) {
    const auto types = SupportedAdsTypes();
    return std::any_of(types.begin(), types.end(), [&](const auto& t) { return t.TypeName == adTypeName; });
}

bool Pivra::IsAdNetworkSupported(std::string_view networkName) {
    const auto networks = SupportedAdsNetworks();
    return std::any_of(networks.begin(), networks.end(), [&](const auto& n) { return n.NetworkName == networkName; });
}

void Pivra::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    if (_adsNetworksSystem) _adsNetworksSystem->ReportAdNetworkSuccess(adTypeName, networkName);
}

void Pivra::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    if (_adsNetworksSystem) _adsNetworksSystem->ReportAdNetworkFail(adTypeName, networkName);
}

// ---- content

bool Pivra::IsContentManagerReady() { return _contentManager != nullptr; }

bool Pivra::GetAsset(const std::string& id, Content::ContentAsset& asset) {
    if (!_contentManager) {
        // Clears the caller's record, so an asset left from an earlier call cannot pass for this
        // answer.
        asset = Content::ContentAsset{};
        return false;
    }
    return _contentManager->GetAsset(id, asset);
}

// Depends on the debug flag and the settings alone, so it needs no configuration. The path is
// encoded before it goes into the template, which leaves the server part untouched.
std::string Pivra::GetUrlFromFilePath(std::string_view filePath) {
    const std::string pattern =
        debugMode_ ? PivraSettings::TestServerPathTemplate() : PivraSettings::ProductionServerPathTemplate();
    return Format(pattern, Utils::UrlPath::Encode(filePath));
}

// ---- cross-promotion

bool Pivra::CrossPromoInitialized() { return _crossPromoManager && _crossPromoManager->Ready(); }

std::shared_ptr<CrossPromo::CrossPromoData> Pivra::GetPromoData() {
    if (!_crossPromoManager) {
        Logger::Error("Couldn't access CrossPromoManager, probably Pivra is not initialized!");
        return nullptr;
    }
    return _crossPromoManager->GetPromoData();
}

void Pivra::CrossPromoAdClicked(const std::shared_ptr<CrossPromo::CrossPromoData>& data) {
    if (!_crossPromoManager) {
        Logger::Error("Couldn't access CrossPromoManager, probably Pivra is not initialized!");
        return;
    }
    _crossPromoManager->CrossPromoAdClicked(data);
}

bool Pivra::ShowGdprWindow() {
    // Added before the dialog is shown, so a quick answer is not missed, and added anew at each
    // call because NativeMessagesEvents drops its handlers after one press. Index 0 opens the
    // privacy page if its address is set; other indexes are only logged.
    NativeMessages::NativeMessagesEvents::OnDialogPopUpButtonPressed.Add([](int index) {
        engine::Log::Info("OnDialogButton Pressed: " + std::to_string(index));
        if (index == 0 && !PivraSettings::PrivacyPolicyURL().empty())
            engine::net::UrlOpener::Open(PivraSettings::PrivacyPolicyURL());
    });
    NativeMessages::Messages::Instance()->ShowDialog("Important", PivraSettings::GDPRMessage, "Privacy Policy", "Ok");
    return true;
}

// The subscription goes first, so a late result cannot rebuild what is being torn down. The
// notices are replaced by new ones, so their users must subscribe again.
void Pivra::Reset() {
    configResult_.Reset();
    _crossPromoManager.reset();
    _contentManager.reset();
    _adsNetworksSystem.reset();
    _configuration.reset();
    initialized_ = false;
    debugMode_ = false;
    started_ = false;
    OnInitializationCompleted = engine::Event<bool>::WithEmptyHandler();
    OnContentDownloaded = engine::Event<>::WithEmptyHandler();
    OnCrossPromoReady = engine::Event<>::WithEmptyHandler();
    _dataDownloader.Reset();
    routineRunner_.Reset();
    Ads::PivraAdsManager::Reset();
    NativeMessages::Messages::Reset();
}

}  // namespace pivra
