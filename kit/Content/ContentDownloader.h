#pragma once
// One download per content entry, through the kit's shared downloader. Each result is
// matched by its data id to a download this object started and is still waiting for;
// any other result (another user's, or a second answer for the same id) is ignored.
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "kit/Config/Configuration.h"
#include "kit/Content/ContentAsset.h"
#include "kit/PivraDataDownloader.h"

namespace pivra::Content {

class ContentDownloader {
public:
    ContentDownloader();
    ContentDownloader(const ContentDownloader&) = delete;
    ContentDownloader& operator=(const ContentDownloader&) = delete;

    // Raised once per DownloadAsset: the asset and whether its file arrived.
    engine::Event<const ContentAsset&, bool> OnAssetDownloadCompleted =
        engine::Event<const ContentAsset&, bool>::WithEmptyHandler();

    void DownloadAsset(const Config::ContentEntry& info);
    static ContentAsset CreateContentAsset(const Config::ContentEntry& entry,
                                           std::optional<std::vector<std::uint8_t>> data);

    // Downloads started and not yet answered.
    size_t Pending() const { return _downloadingContent.size(); }

private:
    void OnDownloadedData(const PivraDataDownloader::DownloadedData& downloadedData);

    std::vector<Config::ContentEntry> _downloadingContent;
    engine::Ref<PivraDataDownloader> downloader_;
    engine::Subscription results_;
};

}  // namespace pivra::Content
