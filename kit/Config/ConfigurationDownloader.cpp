/*
 * Requests the configuration document, reads it and raises one result to the listeners, falling
 * back to the saved text when the download is of no use. Without a downloader the result is raised
 * before DownloadFromUrl returns, so listeners should subscribe first.
 */
#include "kit/Config/ConfigurationDownloader.h"

#include "kit/Config/ConfigurationBackup.h"
#include "kit/Pivra.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/Logger.h"

namespace pivra::Config {

using Utils::Logger;

namespace {

std::string Format(std::string pattern, std::string_view value) {
    const auto at = pattern.find("{0}");
    // Replaces the first placeholder only: "/{0}/config.json" with "abc" gives "/abc/config.json".
    // A pattern without one is returned unchanged.
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

void ConfigurationDownloader::Download(const std::string& appKey) {
    DownloadFromUrl(Format(PivraSettings::ConfigUrlTemplate(), appKey));
}

void ConfigurationDownloader::DownloadFromUrl(const std::string& url) {
    PivraDataDownloader* downloader = Pivra::DataDownloader();
    if (!downloader) {
        // Nowhere to run a request (no scene): the run goes on as after a failed download.
        OnDownloadCompleted(PivraDataDownloader::DownloadedData(ConfigDataId, std::nullopt, false));
        return;
    }
    // Subscribed before the request starts, so that a completion raised during the start is heard
    // too.
    results_ = downloader->OnDataDownloadCompleted.Subscribe(
        [](const PivraDataDownloader::DownloadedData& data) { OnDownloadCompleted(data); });
    downloader->StartCoroutine(downloader->GetData(ConfigDataId, url, PivraSettings::MaxConfigurationBytes()));
}

void ConfigurationDownloader::OnDownloadCompleted(const PivraDataDownloader::DownloadedData& downloadedData) {
    // The downloader's event also carries other downloads; those must leave the subscription in
    // place.
    if (downloadedData.DataId != ConfigDataId) return;
    ConfigurationJson configJson;
    if (downloadedData.Data && downloadedData.Success) {
        std::string text(downloadedData.Data->begin(), downloadedData.Data->end());
        if (LoadJson(text, configJson)) {
            // Released before the raise: a listener may start another download, and a reset
            // afterwards would drop that new subscription.
            results_.Reset();
            OnDownloadConfigCompleted.Raise(DownloadConfigResult(true, std::move(configJson), std::move(text), true));
            return;
        }
    }
    // A failed request, a time-out, or a text that is no configuration document (a
    // login page of a captive portal): the last good document serves instead.
    Logger::Info("Couldn't download config file, trying to reach a backup");
    const std::string backup = ConfigurationBackup::GetLastSavedConfig();
    const bool loaded = LoadJson(backup, configJson);
    results_.Reset();
    if (loaded) OnDownloadConfigCompleted.Raise(DownloadConfigResult(true, std::move(configJson), backup, false));
    else OnDownloadConfigCompleted.Raise(DownloadConfigResult(false, ConfigurationJson{}));
}

bool ConfigurationDownloader::LoadBackup(ConfigurationJson& configJson) {
    return LoadJson(ConfigurationBackup::GetLastSavedConfig(), configJson);
}

bool ConfigurationDownloader::LoadJson(std::string_view json, ConfigurationJson& configJson) {
    // Cleared first, so a failed read leaves an empty record and nothing from an earlier attempt.
    configJson = ConfigurationJson{};
    // No saved document is a normal case on a first run and is not logged as an error.
    if (json.empty()) return false;
    std::string error;
    if (!ConfigurationJson::Read(json, configJson, error)) {
        Logger::Error(error);
        return false;
    }
    return true;
}

}  // namespace pivra::Config
