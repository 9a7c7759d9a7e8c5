#pragma once
// One download of the configuration a run, with the last good document as the fallback.
// A result carries the document's text, so the facade backs it up only once the parser
// has accepted it: a bad document never replaces a good backup.
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "kit/Config/ConfigurationJson.h"
#include "kit/PivraDataDownloader.h"

namespace pivra::Config {

class ConfigurationDownloader {
public:
    static constexpr const char* ConfigDataId = "_pivra_config";

    struct DownloadConfigResult {
        DownloadConfigResult() = default;
        DownloadConfigResult(bool success, ConfigurationJson json, std::string text = {}, bool downloaded = false)
            : Success(success), ConfigurationJson(std::move(json)), Text(std::move(text)), Downloaded(downloaded) {}
        bool Success = false;
        Config::ConfigurationJson ConfigurationJson;
        // The document as received, and whether it came from the server (not the backup).
        std::string Text;
        bool Downloaded = false;
    };

    static inline engine::Event<const DownloadConfigResult&> OnDownloadConfigCompleted =
        engine::Event<const DownloadConfigResult&>::WithEmptyHandler();

    // The content server's "/{appKey}/config.json".
    static void Download(const std::string& appKey);
    static void DownloadFromUrl(const std::string& url);

    // The backup, read into `configJson`; false when there is none or it does not read.
    static bool LoadBackup(ConfigurationJson& configJson);

    static void OnDownloadCompleted(const PivraDataDownloader::DownloadedData& downloadedData);

private:
    static bool LoadJson(std::string_view json, ConfigurationJson& configJson);
    static inline engine::Subscription results_;
};

}  // namespace pivra::Config
