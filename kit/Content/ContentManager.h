#pragma once
// Keeps the content files of the configuration on the device: prunes what is no longer
// listed, downloads what is new or changed, refreshes the details of what only changed
// its details, and reports once all of it has ended.
#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "kit/Config/Configuration.h"
#include "kit/Content/ContentDownloader.h"
#include "kit/Content/LocalContent.h"

namespace pivra::Content {

class ContentManager {
public:
    explicit ContentManager(std::optional<std::vector<Config::ContentEntry>> content);
    ContentManager(const ContentManager&) = delete;
    ContentManager& operator=(const ContentManager&) = delete;

    // Handlers run in the order of subscription; the first one sets IsReady.
    engine::Event<> OnContentDownloaded = engine::Event<>::WithEmptyHandler();

    void Process();
    bool IsReady() const { return isReady_; }
    bool GetAsset(const std::string& id, ContentAsset& asset) const { return _localContent.GetAsset(id, asset); }
    std::vector<ContentAsset> GetAllAssets() const { return _localContent.GetAllAssets(); }
    const LocalContent& Local() const { return _localContent; }

private:
    void OnAssetDownloadCompleted(const ContentAsset& asset, bool success);

    std::optional<std::vector<Config::ContentEntry>> _content;
    ContentDownloader _downloader;
    LocalContent _localContent;
    bool isReady_ = false;
    int _assetsToDownloadCount = 0;
};

}  // namespace pivra::Content
