/*
 * Holds the cached assets in a vector and mirrors them to one file. Construction decodes that file
 * into the vector; after that, lookups use memory alone, and the operations that change the vector
 * end by encoding and writing all of it. Encode and Decode share one record layout, so the two
 * directions must change together.
 */
#include "kit/Content/LocalContent.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/net/BinarySerializer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/Logger.h"

namespace pivra::Content {

using engine::net::BinaryValue;
using Utils::Logger;

namespace {

constexpr const char* kRecordName = "ContentAsset";
// Must equal the number of values ToValue writes, and FromValue must read them in the same order.
// A changed layout makes existing files fail to decode, and they are then dropped.
constexpr size_t kFieldCount = 9;

// The type is stored as its number, so renumbering ContentType would change the meaning of files
// already on a device. Absent bytes become a null value, which keeps them distinct from an empty
// array.
BinaryValue ToValue(const ContentAsset& a) {
    return BinaryValue::Record(
        kRecordName, {BinaryValue::Text(a.Id), BinaryValue::Int32(static_cast<std::int32_t>(a.Type)),
                      BinaryValue::Text(a.FilePath), a.Bytes ? BinaryValue::Bytes(*a.Bytes) : BinaryValue(),
                      BinaryValue::Int64(a.FileTimestamp), BinaryValue::Int64(a.MetaTimestamp),
                      BinaryValue::Text(a.TargetUrl), BinaryValue::Int32(a.ShowLimit), BinaryValue::Int64(a.ValidTo)});
}

std::string TextOrEmpty(const BinaryValue& v) { return v.isNull() ? std::string() : v.AsText(); }

ContentAsset FromValue(const BinaryValue& value) {
    const auto& f = value.AsRecord(kRecordName, kFieldCount);
    ContentAsset a;
    a.Id = TextOrEmpty(f[0]);
    const std::int32_t type = f[1].AsInt32();
    // Checked before the cast, so no value without a name enters the cache. Video is 3 and the
    // upper bound: a stored 4 is refused, and a new type added after Video needs this bound moved.
    if (type < 0 || type > static_cast<std::int32_t>(Config::ContentType::Video))
        throw engine::net::BinaryFormatError("unknown content type " + std::to_string(type));
    a.Type = static_cast<Config::ContentType>(type);
    a.FilePath = TextOrEmpty(f[2]);
    if (!f[3].isNull()) a.Bytes = f[3].AsBytes();
    a.FileTimestamp = f[4].AsInt64();
    a.MetaTimestamp = f[5].AsInt64();
    a.TargetUrl = TextOrEmpty(f[6]);
    a.ShowLimit = f[7].AsInt32();
    a.ValidTo = f[8].AsInt64();
    return a;
}

}  // namespace

std::vector<std::uint8_t> LocalContent::Encode(const std::vector<ContentAsset>& assets) {
    std::vector<BinaryValue> items;
    items.reserve(assets.size());
    for (const auto& a : assets) items.push_back(ToValue(a));
    return engine::net::BinarySerializer::ToBytes(BinaryValue::List(std::move(items)));
}

std::vector<ContentAsset> LocalContent::Decode(std::span<const std::uint8_t> bytes) {
    // Kept outside the try block so that its BinaryFormatError reaches the caller unchanged. The
    // same error raised further down, for instance by a type of 4, leaves as
    // std::invalid_argument.
    const BinaryValue root = engine::net::BinarySerializer::FromBytes(bytes);
    // From here on the bytes did read: what does not fit is another kind of object.
    try {
        std::vector<ContentAsset> assets;
        for (const auto& item : root.AsList()) assets.push_back(FromValue(item));
        return assets;
    } catch (const engine::net::BinaryFormatError& e) { throw std::invalid_argument(e.what()); }
}

LocalContent::LocalContent() {
    LoadLocalFiles();
    for (const auto& a : _assets) {
        Logger::Info("Asset id: " + a.Id);
        Logger::Info(std::string("Asset type: ") + Config::ContentTypeName(a.Type));
        Logger::Info("Asset file path: " + a.FilePath);
        Logger::Info("Asset bytes count: " + std::to_string(a.Bytes ? a.Bytes->size() : 0));
        Logger::Info("Asset timestamp: " + std::to_string(a.FileTimestamp));
        Logger::Info("Asset target url: " + a.TargetUrl);
        Logger::Info("Asset show limit: " + std::to_string(a.ShowLimit));
    }
}

std::filesystem::path LocalContent::FilePath() const {
    return engine::Platform::DataFolder() / PivraSettings::LocalAssetsFileName;
}

void LocalContent::LoadLocalFiles() {
    const auto path = FilePath();
    std::error_code ec;
    // A missing file, as on a first start, leaves the cache empty without an error in the log. The
    // error_code form also returns false when the path cannot be queried.
    if (!std::filesystem::exists(path, ec)) return;
    try {
        const auto size = std::filesystem::file_size(path, ec);
        if (ec) throw engine::net::BinaryFormatError(ec.message());
        // Tested before the read, so an oversized file is never brought into memory. The limit is
        // 268435456 bytes, and a file of exactly that size is still read.
        if (size > kMaxFileBytes) throw engine::net::BinaryFormatError("file larger than the cache may be");
        std::ifstream in(path, std::ios::binary);
        if (!in) throw engine::net::BinaryFormatError("could not open the file");
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Assigned only once the whole list has decoded, so a bad last record cannot leave the
        // earlier ones behind as a partial cache.
        _assets = Decode(bytes);
        Logger::Info("Loaded " + std::to_string(_assets.size()) + " assets from " + path.string());
    } catch (const engine::net::BinaryFormatError& e) {
        DropDamagedFile(std::string("Couldn't deserialize local content: ") + e.what());
    } catch (const std::invalid_argument&) {
        DropDamagedFile("Couldn't load assets from " + path.string());
    } catch (const std::exception& e) {
        // Out of memory on what the file claims: a cache that does not read, like the rest.
        DropDamagedFile(std::string("Couldn't deserialize local content: ") + e.what());
    }
}

void LocalContent::DropDamagedFile(const std::string& why) {
    _assets.clear();
    Logger::Error(why);
    // Read at every start, a damaged file would cost every start again until a download
    // replaced it; the cache is rebuilt from the server.
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the constructor, which calls
    // this through LoadLocalFiles.
    std::filesystem::remove(FilePath(), ec);
}

void LocalContent::Save() {
    const auto bytes = Encode(_assets);
    std::error_code ec;
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The folder comes first, and the write is skipped if it cannot be made. Failure is only
    // logged, so callers go on with a memory state newer than the file until a later save
    // succeeds.
    if (!engine::EnsureFolder(FilePath().parent_path(), &ec) || !engine::WriteFileAtomic(FilePath(), view, &ec))
        Logger::Error("Couldn't save local content: " + ec.message());
}

void LocalContent::SaveAsset(const ContentAsset& asset) {
    Logger::Info("Saving: " + asset.Id);
    // Replacing by id keeps one asset per id, which the lookups rely on because they stop at the
    // first match. The new asset replaces the old one entirely, bytes included.
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const auto& a) { return a.Id == asset.Id; });
    if (it != _assets.end()) *it = asset;
    else _assets.push_back(asset);
    Save();
}

// Copies every field of the entry except the id, which is the match key, and leaves Bytes as they
// are. It therefore suits an entry whose file has not changed: a newer FileTimestamp passed here
// would mark old bytes as current. An id that is not cached changes nothing and writes nothing.
void LocalContent::UpdateAssetMetadata(const Config::ContentEntry& entry) {
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const auto& a) { return a.Id == entry.Name; });
    if (it == _assets.end()) return;
    it->Type = entry.Type;
    it->FilePath = entry.FilePath;
    it->FileTimestamp = entry.FileTimestamp;
    it->MetaTimestamp = entry.MetaTimestamp;
    it->TargetUrl = entry.Url;
    it->ShowLimit = entry.Limit;
    it->ValidTo = entry.ValidTo;
    Save();
}

// Removes the assets whose id is no longer among the entries. Both a missing list and an empty one
// clear the cache, and the file is rewritten even when nothing was removed.
void LocalContent::UpdateAssetsExistance(const std::optional<std::vector<Config::ContentEntry>>& content) {
    if (!content) {
        _assets.clear();
    } else {
        // Runs from the back because erasing shifts only later elements, which have already been
        // checked. Of three assets with the middle one unlisted, index 2 is kept, 1 erased, then 0
        // checked. The comparison precedes the decrement, so an empty vector ends the loop at
        // once.
        for (auto i = _assets.size(); i-- > 0;) {
            const bool listed = std::any_of(content->begin(), content->end(),
                                            [&](const auto& entry) { return entry.Name == _assets[i].Id; });
            if (!listed) _assets.erase(_assets.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Save();
}

bool LocalContent::GetAsset(const std::string& id, ContentAsset& asset) const {
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const auto& a) { return a.Id == id; });
    if (it == _assets.end()) {
        Logger::Error("Couldn't find an asset: " + id);
        // Overwritten on a miss too, so a caller reusing the variable does not keep the details of
        // an earlier asset.
        asset = ContentAsset{};
        return false;
    }
    asset = *it;
    return true;
}

}  // namespace pivra::Content
