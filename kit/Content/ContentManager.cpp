/*
 * Compares the configured entries with the local cache, starts the downloads needed and counts
 * them down to one final notice. With nothing to download, that notice is raised inside Process.
 */
#include "kit/Content/ContentManager.h"

#include <algorithm>

#include "kit/Utils/Logger.h"

namespace pivra::Content {

using Utils::Logger;

ContentManager::ContentManager(std::optional<std::vector<Config::ContentEntry>> content)
    : _content(std::move(content)) {
    OnContentDownloaded.Add([this] { isReady_ = true; });
}

void ContentManager::Process() {
    _localContent.UpdateAssetsExistance(_content);
    if (!_content) {
        OnContentDownloaded.Raise();
        return;
    }
    std::vector<Config::ContentEntry> toDownload;
    for (const auto& entry : *_content) {
        const auto assets = _localContent.Assets();
        const auto cached =
            std::find_if(assets.begin(), assets.end(), [&](const auto& a) { return a.Id == entry.Name; });
        // A newer file wins over newer details, since its download replaces the whole asset. With
        // 100 and 5 cached, an entry of 100 and 6 only updates the details.
        if (cached == assets.end() || cached->FileTimestamp < entry.FileTimestamp) toDownload.push_back(entry);
        else if (cached->MetaTimestamp < entry.MetaTimestamp) _localContent.UpdateAssetMetadata(entry);
    }
    if (toDownload.empty()) {
        OnContentDownloaded.Raise();
        return;
    }
    // Set in full before the loop, because videos complete inside DownloadAsset: counting up per
    // entry would reach zero after the first video.
    _assetsToDownloadCount = static_cast<int>(toDownload.size());
    Logger::Info("Downloading " + std::to_string(_assetsToDownloadCount));
    _downloader.OnAssetDownloadCompleted.Add(
        [this](const ContentAsset& asset, bool success) { OnAssetDownloadCompleted(asset, success); });
    for (const auto& entry : toDownload) _downloader.DownloadAsset(entry);
}

void ContentManager::OnAssetDownloadCompleted(const ContentAsset& asset, bool success) {
    if (success) _localContent.SaveAsset(asset);
    // Failures count too, or one lost file would hold back the notice.
    if (--_assetsToDownloadCount == 0) OnContentDownloaded.Raise();
}

}  // namespace pivra::Content
