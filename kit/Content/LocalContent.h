#pragma once
// The cache in memory and its file "PivraData.dat" in the data folder. The file is our
// own explicit layout on the engine's binary serializer: a list of "ContentAsset"
// records of nine fields in order, every kind and length checked on reading. It is
// rewritten whole, atomically, after every change; a file that does not read gives an
// empty cache and is removed (the next save writes a new one), and a write that fails is
// logged and keeps the cache in memory.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "kit/Config/Configuration.h"
#include "kit/Content/ContentAsset.h"

namespace pivra::Content {

class LocalContent {
public:
    // Loads the file at once and logs what it holds.
    LocalContent();

    void SaveAsset(const ContentAsset& asset);
    void UpdateAssetMetadata(const Config::ContentEntry& entry);
    void UpdateAssetsExistance(const std::optional<std::vector<Config::ContentEntry>>& content);

    bool GetAsset(const std::string& id, ContentAsset& asset) const;
    std::vector<ContentAsset> GetAllAssets() const { return _assets; }
    std::span<const ContentAsset> Assets() const { return _assets; }
    std::filesystem::path FilePath() const;

    // The file's bytes for a list, and the list of a file's bytes; the second throws
    // engine::net::BinaryFormatError for bytes that do not read, and std::invalid_argument
    // for bytes that read but hold something else.
    static std::vector<std::uint8_t> Encode(const std::vector<ContentAsset>& assets);
    static std::vector<ContentAsset> Decode(std::span<const std::uint8_t> bytes);

    // Larger files are not read: the cache holds a few pictures.
    static constexpr std::uintmax_t kMaxFileBytes = 256u * 1024 * 1024;

private:
    void LoadLocalFiles();
    void DropDamagedFile(const std::string& why);
    void Save();

    std::vector<ContentAsset> _assets;
};

}  // namespace pivra::Content
