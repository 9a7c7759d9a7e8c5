/*
 * Fetches the file of a content entry and reports the outcome as a finished asset. A started entry
 * waits in a list until the downloader's completion event brings a result with its name, and the
 * asset is then built from that stored entry and the received bytes. Videos, and requests made
 * without a downloader, are answered inside the DownloadAsset call itself, so handlers must be
 * attached before it.
 */
#include "kit/Content/ContentDownloader.h"

#include <algorithm>

#include "kit/Pivra.h"
#include "kit/Utils/Logger.h"

namespace pivra::Content {

using Utils::Logger;

ContentDownloader::ContentDownloader() {
    downloader_ = Pivra::DataDownloader();
    if (auto* d = downloader_.get())
        results_ = d->OnDataDownloadCompleted.Subscribe(
            [this](const PivraDataDownloader::DownloadedData& data) { OnDownloadedData(data); });
}

ContentAsset ContentDownloader::CreateContentAsset(const Config::ContentEntry& entry,
                                                   std::optional<std::vector<std::uint8_t>> data) {
    ContentAsset asset;
    asset.Id = entry.Name;
    asset.Type = entry.Type;
    asset.FilePath = entry.FilePath;
    asset.Bytes = std::move(data);
    asset.FileTimestamp = entry.FileTimestamp;
    asset.MetaTimestamp = entry.MetaTimestamp;
    asset.TargetUrl = entry.Url;
    asset.ShowLimit = entry.Limit;
    asset.ValidTo = entry.ValidTo;
    return asset;
}

void ContentDownloader::DownloadAsset(const Config::ContentEntry& info) {
    if (info.Type == Config::ContentType::Video) {
        // Videos are never downloaded: the cache keeps their details only.
        OnAssetDownloadCompleted.Raise(CreateContentAsset(info, std::nullopt), true);
        return;
    }
    auto* downloader = downloader_.get();
    if (!downloader) {
        OnAssetDownloadCompleted.Raise(CreateContentAsset(info, std::nullopt), false);
        return;
    }
    // Queued before the download starts, so a result would find its entry even if it came before
    // StartCoroutine returned.
    _downloadingContent.push_back(info);
    downloader->StartCoroutine(downloader->GetData(info.Name, Pivra::GetUrlFromFilePath(info.FilePath)));
}

void ContentDownloader::OnDownloadedData(const PivraDataDownloader::DownloadedData& downloadedData) {
    const auto it = std::find_if(_downloadingContent.begin(), _downloadingContent.end(),
                                 [&](const auto& entry) { return entry.Name == downloadedData.DataId; });
    if (it == _downloadingContent.end()) return;
    // Copied because erase invalidates the iterator. The entry leaves the list before the event is
    // raised, so handlers see a Pending count without it.
    const Config::ContentEntry entry = *it;
    _downloadingContent.erase(it);
    if (!downloadedData.Success) {
        Logger::Error("Failed while downloading file");
        OnAssetDownloadCompleted.Raise(CreateContentAsset(entry, std::nullopt), false);
        return;
    }
    // A success without data counts as a failure, so a non-video asset reported as arrived carries
    // its bytes.
    if (!downloadedData.Data) {
        OnAssetDownloadCompleted.Raise(CreateContentAsset(entry, std::nullopt), false);
        return;
    }
    Logger::Info("Downloaded " + std::to_string(downloadedData.Data->size()) + " bytes");
    OnAssetDownloadCompleted.Raise(CreateContentAsset(entry, downloadedData.Data), true);
}

}  // namespace pivra::Content
