#include "game/save/DataSaver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/store/CloudStore.h"
#include "engine/time/Time.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/save/SaveInfoDatabox.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

using engine::Log;

void DataSaver::Configure(engine::Fields& f) {
    f("useCloudSave", useCloudSave)("useCloudSaveInEditor", useCloudSaveInEditor)("saveTimeout", saveTimeout)(
        "cloudSyncTimeout", cloudSyncTimeout);
}

// ---- rotation ------------------------------------------------------------------------------

int DataSaver::GetLastSaveIndex() const {
    const int index = engine::Preferences::Instance().GetInt(LastSaveIndexKey, 0);
    // Only 0 to 3 are ever written; anything else starts the walk at the first file.
    return index >= 0 && index < 4 ? index : 0;
}

void DataSaver::SetLastSaveIndex(int index) { engine::Preferences::Instance().SetInt(LastSaveIndexKey, index); }

void DataSaver::IncrementSaveFileIndex() {
    const int next = GetLastSaveIndex() + 1;
    SetLastSaveIndex(next < 4 ? next : 0);
}

std::filesystem::path DataSaver::GetPath(int index) const {
    return engine::Platform::DataFolder() / saveNames[static_cast<size_t>(index)];
}

bool DataSaver::CloudInUse() const { return useCloudSave && (!engine::Platform::IsEditor() || useCloudSaveInEditor); }

// ---- start of the load ----------------------------------------------------------------------

void DataSaver::StartLoad() {
    if (engine::Platform::IsNetworkReachable() && useCloudSave) {
        auto& cloud = engine::CloudStore::Instance();
        cloud.SynchronizeCompleted.Add(this, [this](bool ok) { OnSynchronizeComplete(ok); });
        syncStartedAt_ = engine::Time::unscaledTime();
        cloud.Synchronize();
        return;
    }
    e_OnCloudSaveInitialized.Raise(false);
}

void DataSaver::OnSynchronizeComplete(bool success) {
    if (cloudSynchronizationCompleted_) return;
    if (success) {
        auto text = engine::CloudStore::Instance().GetString(CloudSaveKey);
        _cloudSaveData = text ? *text : std::string();
    }
    Log::Warning("CLOUD SYNCHRONIZATION: {}", success ? "True" : "False");
    cloudSynchronizationCompleted_ = true;
    e_OnCloudSaveInitialized.Raise(success);
}

// ---- the load ----------------------------------------------------------------------------------

void DataSaver::LoadData(bool forceNew) {
    LoadLocalSave(forceNew);
    engine::SaveDocument cloud = data.NewEmpty();
    if (CloudInUse() && TryLoadCloudSave(cloud)) {
        if (forceNew) {
            engine::CloudStore::Instance().RemoveKey(CloudSaveKey);
        } else {
            engine::SaveDocument& chosen = GetLatestSave(data, cloud);
            if (&chosen != &data) data.FromJson(chosen.ToJson());
        }
    }
    DataReady();
}

void DataSaver::LoadLocalSave(bool forceNew) {
    for (int i = 0; i < 4; ++i) saveFilePaths[static_cast<size_t>(i)] = GetPath(i);
    // A kill in the middle of a write leaves its temporary file behind.
    if (const int stale = engine::ClearStaleTemporaryFiles(engine::Platform::DataFolder()); stale > 0)
        Log::Info("DATA SAVER : removed {} unfinished temporary files", stale);
    saveCounter_ = 0;
    std::error_code ec;
    const bool anyExists = std::any_of(saveFilePaths.begin(), saveFilePaths.end(),
                                       [&](const auto& p) { return std::filesystem::exists(p, ec); });
    if (forceNew || !anyExists) {
        CreateInitialSave();
        return;
    }
    invalidPathIndices.clear();
    data.SetFolder(engine::Platform::DataFolder());
    // Every file is read and the newest complete one wins, whatever the preference index
    // says: a kill between the index and the file, a failed write or a damaged preferences
    // file must not send the next launch back to an older save. Newest is the highest save
    // counter; files from before the counter are ordered by their save time.
    // Files that tell nothing of their age are taken in the rotation's order, backwards
    // from the one written last.
    struct Candidate {
        int index;
        int64_t counter;
        engine::DateTime time;
        int walk;
        engine::SaveDocument doc;
    };
    const int lastWritten = GetLastSaveIndex();
    std::vector<Candidate> valid;
    for (int i = 0; i < 4; ++i) {
        loadTryIndex = i;
        engine::SaveDocument doc = data.NewEmpty();
        if (!TryStartLoadDatabase(i, doc)) {
            invalidPathIndices.push_back(i);
            continue;
        }
        const int64_t counter = SaveCounterOf(doc);
        const engine::DateTime time = SaveTimeOf(doc);
        valid.push_back({i, counter, time, (lastWritten - i + 4) % 4, std::move(doc)});
    }
    if (!valid.empty()) {
        const auto newest = std::max_element(valid.begin(), valid.end(), [](const Candidate& a, const Candidate& b) {
            if (a.counter != b.counter) return a.counter < b.counter;
            if (a.time != b.time) return a.time < b.time;
            return a.walk > b.walk;
        });
        for (const Candidate& c : valid) saveCounter_ = std::max(saveCounter_, c.counter);
        loadTryIndex = newest->index;
        data = std::move(newest->doc);
        data.SetFileName(saveNames[static_cast<size_t>(loadTryIndex)]);
        // The next save goes after the file loaded, over the oldest copy.
        SetLastSaveIndex(loadTryIndex);
        Log::Info("DATA SAVER : loaded {}", saveNames[static_cast<size_t>(loadTryIndex)]);
        return;
    }
    // Every file failed. What a failed try left behind must not compete with the cloud
    // copy, so the document starts empty again.
    data.Clear();
    engine::SaveDocument probe = data.NewEmpty();
    if (!(CloudInUse() && TryLoadCloudSave(probe))) {
        MoveDamagedFilesAside();
        CreateInitialSave();
    }
}

bool DataSaver::TryStartLoadDatabase(int index, engine::SaveDocument& doc) {
    const auto& path = saveFilePaths[static_cast<size_t>(index)];
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    bool valid = false;
    doc.SetLoadedHandler([this, &valid, &doc] { valid = HasRequiredDataForValidSave(doc); });
    try {
        doc.SetFileName(saveNames[static_cast<size_t>(index)]);
        if (!doc.LoadFile()) valid = false;
    } catch (const std::exception& e) {
        Log::Error("Exception catch: {}", e.what());
        valid = false;
    }
    doc.SetLoadedHandler(nullptr);
    if (!valid) {
        doc.Clear();
        Log::Warning("DATA SAVER : passing over {}", saveNames[static_cast<size_t>(index)]);
        return false;
    }
    return true;
}

bool DataSaver::HasRequiredDataForValidSave(engine::SaveDocument& doc) const {
    if (!doc.HasEntry(tableName, fieldName)) return false;
    return doc.Get<float>(tableName, fieldName, dollarsField) && doc.Get<int>(tableName, fieldName, premiumField) &&
           doc.Get<int>(tableName, fieldName, checkoutsField) && doc.Get<int>(tableName, fieldName, storeLevel) &&
           doc.Get<int>(tableName, fieldName, dayNumberField);
}

void DataSaver::MoveDamagedFilesAside() {
    namespace fs = std::filesystem;
    const fs::path root = engine::Platform::DataFolder() / DamagedFolder;
    const engine::DateTime now = engine::Clock::Now();
    std::string stamp = now.ToIso();
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    fs::path set = root / stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(set, ec); ++n) set = root / (stamp + "_" + std::to_string(n));
    bool moved = false;
    for (int i = 0; i < 4; ++i) {
        const auto& from = saveFilePaths[static_cast<size_t>(i)];
        if (!fs::exists(from, ec)) continue;
        if (!moved && !engine::EnsureFolder(set, &ec)) {
            Log::Error("DATA SAVER : cannot keep the unreadable saves in {}: {}", set.string(), ec.message());
            return;
        }
        fs::rename(from, set / from.filename(), ec);
        if (ec) Log::Error("DATA SAVER : cannot move {}: {}", from.string(), ec.message());
        else moved = true;
    }
    if (!moved) return;
    Log::Warning("DATA SAVER : no save could be read; the files were moved to {}", set.string());
    // Only the newest few sets are kept, so a device that keeps failing does not fill up.
    std::vector<fs::path> sets;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) sets.push_back(it->path());
    std::sort(sets.begin(), sets.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code e1, e2;
        return fs::last_write_time(a, e1) > fs::last_write_time(b, e2);
    });
    for (size_t i = KeptDamagedSets; i < sets.size(); ++i) fs::remove_all(sets[i], ec);
}

void DataSaver::HoldToValidRange() {
    constexpr float maxFloat = std::numeric_limits<float>::max();
    if (float* v = PlayerValue<float>(dollarsField)) *v = std::isfinite(*v) ? std::clamp(*v, 0.f, maxFloat) : 0.f;
    if (float* v = PlayerValue<float>(dayTimeField)) *v = std::isfinite(*v) ? std::clamp(*v, 0.f, MaxDayTime) : 0.f;
    for (const char* name :
         {premiumField, checkoutsField, storeLevel, dayNumberField, tutorialField, storeEnlargements, gameRuns, review})
        if (int* v = PlayerValue<int>(name)) *v = std::max(0, *v);
    if (SettingsDatabox* st = Settings(); st && !std::isfinite(st->RotationSensitivity)) st->RotationSensitivity = 1.f;
}

void DataSaver::CreateInitialSave() {
    Log::Warning("DATA SAVER CreateInitialSave");
    SetLastSaveIndex(0);
    data.SetFolder(engine::Platform::DataFolder());
    data.Clear();
    const auto text = engine::Resources::LoadText(InitialSaveResource);
    if (!text) {
        Log::Error("the initial save resource \"{}\" is missing", InitialSaveResource);
        return;
    }
    engine::EnsureFolder(engine::Platform::DataFolder());
    std::error_code ec;
    if (!engine::WriteFileAtomic(GetPath(0), *text, &ec)) Log::Error("cannot write the initial save: {}", ec.message());
    data.SetFileName(saveNames[0]);
    data.SetLoadedHandler(nullptr);
    try {
        if (!data.LoadFile()) data.FromJson(*text);  // still play from the content's copy
    } catch (const std::exception& e) {
        Log::Error("Exception catch: {}", e.what());
        data.FromJson(*text);
    }
}

bool DataSaver::IsCloudSaveAvaliable() const {
    return engine::Platform::IsNetworkReachable() && !_cloudSaveData.empty();
}

bool DataSaver::TryLoadCloudSave(engine::SaveDocument& out) {
    out.Clear();
    if (!IsCloudSaveAvaliable()) return false;
    // The cloud copy may win over every local file, so it has to pass the same check.
    if (!out.FromJson(_cloudSaveData) || !HasRequiredDataForValidSave(out)) {
        Log::Error("the cloud save is not a valid save; ignoring it");
        out.Clear();
        return false;
    }
    Log::Warning("DATA SAVER CLOUD SAVE DATA FOUND!");
    return true;
}

engine::DateTime DataSaver::SaveTimeOf(engine::SaveDocument& doc) {
    if (!doc.HasValue(tableName, fieldName, "SAVE_INFO")) return engine::DateTime::Min();
    const auto* info = doc.Get<SaveInfoDatabox>(tableName, fieldName, "SAVE_INFO");
    return info ? info->SaveTime : engine::DateTime::Min();
}

int64_t DataSaver::SaveCounterOf(engine::SaveDocument& doc) {
    if (!doc.HasValue(tableName, fieldName, "SAVE_INFO")) return 0;
    const auto* info = doc.Get<SaveInfoDatabox>(tableName, fieldName, "SAVE_INFO");
    return info ? info->SaveCounter : 0;
}

engine::SaveDocument& DataSaver::GetLatestSave(engine::SaveDocument& local, engine::SaveDocument& cloud) {
    const engine::DateTime l = SaveTimeOf(local), c = SaveTimeOf(cloud);
    Log::Warning("LOCAL: {} | CLOUD: {}", l.ToIso(), c.ToIso());
    return l > c ? local : cloud;
}

void DataSaver::DataReady() {
    HoldToValidRange();
    saveCounter_ = std::max(saveCounter_, SaveCounterOf(data));
    Log::Warning("DATA SAVER OnDatabaseLoaded DataReady");
    dataLoaded = true;
    OnDataLoaded.Raise();
}

// ---- disk save ---------------------------------------------------------------------------------

namespace {
// Knows whether a frame of the scene is running, and writes the save asked for during
// it once the frame's last step has run.
class PendingSaveFlush : public engine::SceneSystem {
public:
    explicit PendingSaveFlush(engine::Scene&) {}
    int Order() const override { return -1000; }
    void OnInput(engine::Scene&) override { inFrame_ = true; }
    void OnAfterLateUpdate(engine::Scene&) override {
        inFrame_ = false;
        if (DataSaver* saver = DataSaver::Instance(); saver && saver->HasPendingSave()) saver->FlushPendingSave();
    }
    bool InFrame() const { return inFrame_; }

private:
    bool inFrame_ = false;
};
}  // namespace

void DataSaver::AwakeSingleton() {
    if (engine::Scene* s = scene()) s->System<PendingSaveFlush>();
}

void DataSaver::SaveData() {
    if (!dataLoaded) return;
    needSave = false;
    engine::Scene* s = scene();
    const PendingSaveFlush* flush = s ? s->FindSystem<PendingSaveFlush>() : nullptr;
    if (!flush || !flush->InFrame()) {
        SaveDataNow();
        return;
    }
    savePending_ = true;
}

void DataSaver::FlushPendingSave() {
    if (savePending_) SaveDataInBackground();
}

int DataSaver::PrepareDiskSave() {
    savePending_ = false;
    Log::Warning("DATA SAVER : SAVE DATA");
    const int next = GetLastSaveIndex() + 1 < 4 ? GetLastSaveIndex() + 1 : 0;
    data.SetFolder(engine::Platform::DataFolder());
    data.SetFileName(saveNames[static_cast<size_t>(next)]);
    needSave = false;
    SetSaveInfo(engine::Clock::Now(), engine::CloudStore::Instance().UserId());
    ++diskSaves_;
    return next;
}

// The index moves only once the file is complete on disk; a failed write leaves it on
// the last good file. The load does not rely on it either (it reads the counters).
void DataSaver::DiskSaveDone(int index, bool written) {
    if (written) SetLastSaveIndex(index);
    else Log::Error("DATA SAVER : the save was not written; the next save tries again");
    HandleCloudSave();
}

void DataSaver::SaveDataNow() {
    savePending_ = false;
    if (!dataLoaded) return;
    writer_.Wait();
    const int next = PrepareDiskSave();
    engine::EnsureFolder(engine::Platform::DataFolder());
    DiskSaveDone(next, data.SaveFile());
}

void DataSaver::SaveDataInBackground() {
    savePending_ = false;
    if (!dataLoaded) return;
    const int next = PrepareDiskSave();
    writer_.Write(data.FilePath(), data.ToJson(true), [self = engine::Ref<DataSaver>(this), next](bool written) {
        if (self) self->DiskSaveDone(next, written);
    });
}

void DataSaver::SetSaveInfo(engine::DateTime saveTime, const std::string& userId) {
    SetOrAdd(tableName, fieldName, "SAVE_INFO", SaveInfoDatabox(saveTime, userId, ++saveCounter_));
}

void DataSaver::HandleCloudSave() {
    auto& cloud = engine::CloudStore::Instance();
    if (!CloudInUse() || !engine::Platform::IsNetworkReachable() || !cloud.IsAvailable()) return;
    cloud.SetString(CloudSaveKey, data.ToJson());
    cloud.Synchronize();
}

void DataSaver::Update() {
    // A first synchronisation that never answers must not hold the game back forever.
    if (!cloudSynchronizationCompleted_ && syncStartedAt_ >= 0 &&
        engine::Time::unscaledTime() - syncStartedAt_ >= cloudSyncTimeout) {
        syncStartedAt_ = -1;
        Log::Warning("CLOUD SYNCHRONIZATION: no answer in {} s", cloudSyncTimeout);
        OnSynchronizeComplete(false);
    }
    TimedSave();
}

void DataSaver::TimedSave() {
    if (needSave && engine::Time::time() - lastSaveTime >= saveTimeout) PerformTimedSave();
}

void DataSaver::PerformTimedSave() {
    if (OrdersManager* orders = OrdersManager::Instance()) orders->SaveData(false);
    if (Environment* env = Environment::Instance()) env->SaveData(false);
    lastSaveTime = engine::Time::time();
    SaveData();
}

void DataSaver::OnDestroy() {
    // A scene torn down before its frame ended still gets the save it asked for, on disk
    // before the scene is gone.
    if (savePending_) SaveDataNow();
    writer_.Wait();
}

void DataSaver::ClearLocalSave() {
    for (const auto& name : saveNames) {
        const auto path = engine::Platform::DataFolder() / name;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        if (!std::filesystem::remove(path, ec) && ec) Log::Error("Exception catch: {}", ec.message());
    }
}

void DataSaver::ClearCloudSave() {
    auto& cloud = engine::CloudStore::Instance();
    cloud.RemoveKey(CloudSaveKey);
    cloud.Synchronize([](bool) { Log::Warning("DATA SAVER SYNCHRONIZED DELETE"); });
}

// ---- player values -----------------------------------------------------------------------------

float DataSaver::GetDollars() { return PlayerGet<float>(dollarsField); }
bool DataSaver::HasEnoughMoney(float val) { return val <= GetDollars(); }

namespace {
// Money stays a finite amount of at least 0; an amount that is not a number changes nothing.
void AddMoney(float* v, float add) {
    if (!v || !std::isfinite(add)) return;
    const float next = *v + add;
    *v = std::isfinite(next) ? std::max(0.f, next) : std::numeric_limits<float>::max();
}

// Counts stay within [0, int max]: no wrap to a negative number.
void AddCount(int* v, int64_t add) {
    if (!v) return;
    *v = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(*v) + add, 0, std::numeric_limits<int>::max()));
}
}  // namespace

void DataSaver::IncreaseDollars(float add) {
    AddMoney(PlayerValue<float>(dollarsField), add);
    SaveData();
}

void DataSaver::DecreaseDollars(float min) {
    if (std::isfinite(min)) AddMoney(PlayerValue<float>(dollarsField), -min);
    SaveData();
}

int DataSaver::GetPremium() { return PlayerGet<int>(premiumField); }

void DataSaver::IncreasePremium(int toadd) {
    AddCount(PlayerValue<int>(premiumField), toadd);
    SaveData();
}

void DataSaver::DecreasePremium(int tomin) {
    AddCount(PlayerValue<int>(premiumField), -static_cast<int64_t>(tomin));
    SaveData();
}

namespace {
void Increment(int* v) { AddCount(v, 1); }
}  // namespace

int DataSaver::GetCheckouts() { return PlayerGet<int>(checkoutsField); }
void DataSaver::IncreaseCheckouts() {
    Increment(PlayerValue<int>(checkoutsField));
    SaveData();
}
int DataSaver::GetTutorialStep() { return PlayerGet<int>(tutorialField); }
void DataSaver::IncreaseTutorialStep() {
    Increment(PlayerValue<int>(tutorialField));
    SaveData();
}
int DataSaver::GetStoreLevel() { return PlayerGet<int>(storeLevel); }
void DataSaver::IncreaseStoreLevel() {
    Increment(PlayerValue<int>(storeLevel));
    SaveData();
}
int DataSaver::GetStoreEnlargements() { return PlayerGet<int>(storeEnlargements); }
void DataSaver::IncreaseStoreEnlargements() {
    Increment(PlayerValue<int>(storeEnlargements));
    SaveData();
}
int DataSaver::GetGameRuns() { return PlayerGet<int>(gameRuns); }
void DataSaver::IncreaseGameRuns() {
    Increment(PlayerValue<int>(gameRuns));
    SaveData();
}
int DataSaver::GetReviewAsks() { return PlayerGet<int>(review); }
void DataSaver::IncreaseReviewAsks() { Increment(PlayerValue<int>(review)); }

float DataSaver::GetDayTime() { return PlayerGet<float>(dayTimeField); }
void DataSaver::SetDayTime(float val) {
    // A time that is not a number would keep the clock in one state for ever.
    if (!std::isfinite(val)) return;
    if (float* v = PlayerValue<float>(dayTimeField)) *v = std::clamp(val, 0.f, MaxDayTime);
}
int DataSaver::GetDayNumber() { return PlayerGet<int>(dayNumberField); }
void DataSaver::SetDayNumber(int num) {
    if (int* v = PlayerValue<int>(dayNumberField)) *v = std::max(0, num);
}
bool DataSaver::GetShopOpen() { return PlayerGet<bool>(shopOpen); }
void DataSaver::SetShopOpen(bool fl) {
    if (bool* v = PlayerValue<bool>(shopOpen)) *v = fl;
}

void DataSaver::SaveExitTime() {
    if (std::string* v = PlayerValue<std::string>(closeTime)) *v = std::to_string(engine::Clock::Now().Ticks());
}

engine::DateTime DataSaver::GetLastCloseTime() {
    const std::string text = PlayerGet<std::string>(closeTime);
    long long ticks = 0;
    const auto* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, ticks);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || ticks < 0) return engine::Clock::Now();
    return engine::DateTime(ticks);
}

std::vector<int> DataSaver::GetUnlockedLicenses() { return PlayerGet<engine::SaveIntList>(licenses); }

bool DataSaver::IsLicenseUnlocked(int id) {
    const auto list = GetUnlockedLicenses();
    return std::find(list.begin(), list.end(), id) != list.end();
}

void DataSaver::SetLicenseUnlocked(int id) {
    if (auto* list = PlayerValue<engine::SaveIntList>(licenses)) {
        if (std::find(list->begin(), list->end(), id) == list->end()) list->push_back(id);
    }
    SaveData();
}

std::optional<float> DataSaver::ParsePrice(std::string_view text) {
    // Prices are written with a decimal point and no grouping, so "2,99" is not a price
    // (a grouping-tolerant reading would take it for 299).
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

float DataSaver::GetProductPrice(int productId) {
    const auto* map = PlayerValue<engine::SaveTextMap>(productPrices);
    if (!map) return 0;
    const auto it = map->find(std::to_string(productId));
    if (it == map->end()) return 0;
    // A negative saved price reads like none, so the product sells at its unit price.
    return std::max(0.f, ParsePrice(it->second).value_or(0.f));
}

void DataSaver::SetProductPrice(int productID, float val) {
    if (!std::isfinite(val)) return;
    val = std::max(0.f, val);
    if (auto* map = PlayerValue<engine::SaveTextMap>(productPrices)) {
        char buf[64];
        // Shortest text that reads back as the same float, always with a decimal point.
        const auto r = std::to_chars(buf, buf + sizeof buf, val);
        (*map)[std::to_string(productID)] = std::string(buf, r.ptr);
    }
    SaveData();
}

int DataSaver::GetConversionValue() {
    if (!data.HasValue(tableName, fieldName, conversionV)) data.Add(tableName, fieldName, conversionV, 0);
    return PlayerGet<int>(conversionV);
}

void DataSaver::SetConversionValue(int cv, bool save) {
    if (!data.HasValue(tableName, fieldName, conversionV)) data.Add(tableName, fieldName, conversionV, 0);
    data.Set(tableName, fieldName, conversionV, cv);
    if (save) SaveData();
}

bool DataSaver::IsVehicleLicenseUnlocked(int) { throw std::logic_error("vehicle licences are not implemented"); }
void DataSaver::SetVehicleLicenseUnlocked(int) { throw std::logic_error("vehicle licences are not implemented"); }

// ---- settings -----------------------------------------------------------------------------------

SettingsDatabox* DataSaver::Settings() { return PlayerValue<SettingsDatabox>(settings); }

bool DataSaver::HasMusicOff() {
    auto* s = Settings();
    return s && s->MusicOff;
}
void DataSaver::SetMusicOff(bool v) {
    if (auto* s = Settings()) s->MusicOff = v;
}
bool DataSaver::HasSoundOff() {
    auto* s = Settings();
    return s && s->SfxOff;
}
void DataSaver::SetSfxOff(bool v) {
    if (auto* s = Settings()) s->SfxOff = v;
}
bool DataSaver::HasDoubleJoystick() {
    auto* s = Settings();
    return s && s->DoubleJoystick;
}
void DataSaver::SetDoubleJoystick(bool v) {
    if (auto* s = Settings()) s->DoubleJoystick = v;
}
bool DataSaver::HasLowerResolution() {
    auto* s = Settings();
    return s && s->LowerResolution;
}
void DataSaver::SetLowerResolution(bool v) {
    if (auto* s = Settings()) s->LowerResolution = v;
}
float DataSaver::GetRotationSensitivity() {
    auto* s = Settings();
    return s ? s->RotationSensitivity : 1.f;
}
void DataSaver::SetRotationSensitivity(float v) {
    if (auto* s = Settings(); s && std::isfinite(v)) s->RotationSensitivity = v;
}

// ---- records ------------------------------------------------------------------------------------

IncomeBonusDatabox DataSaver::GetIncomeBonusData() {
    if (!data.HasValue(tableName, fieldName, "INCOME_BONUS")) return IncomeBonusDatabox{};
    const auto* r = PlayerValue<IncomeBonusDatabox>("INCOME_BONUS");
    return r ? *r : IncomeBonusDatabox{};
}

void DataSaver::SetIncomeBonus(engine::DateTime incomeBonusEndDate, float bonusPercentage) {
    SetOrAdd(tableName, fieldName, "INCOME_BONUS", IncomeBonusDatabox(incomeBonusEndDate, bonusPercentage));
    // A premium bonus has already been paid for, and that payment is on disk: the bonus
    // must reach the disk with it, not wait for some later save.
    SaveData();
}

QuestDatabox* DataSaver::GetQuestsData() {
    if (!data.HasValue(tableName, fieldName, "QUESTS"))
        data.Add(tableName, fieldName, "QUESTS", QuestDatabox("", 0, ""));
    return PlayerValue<QuestDatabox>("QUESTS");
}

void DataSaver::SetQuestsData(const QuestDatabox& questDatabox) {
    SetOrAdd(tableName, fieldName, "QUESTS", questDatabox);
}

// ---- lists --------------------------------------------------------------------------------------

void DataSaver::ForceOrMark(bool force) {
    if (force) SaveData();
    else needSave = true;
}

template <class T>
std::vector<T> DataSaver::LoadCounted(const char* table, const char* entry, const char* counter, const char* key) {
    std::vector<T> out;
    if (!data.HasEntry(table, entry)) return out;
    const int* count = data.Get<int>(table, entry, counter);
    for (int i = 0; count && i < *count; ++i) {
        const std::string name = key + std::to_string(i);
        if (const T* r = data.Get<T>(table, entry, name)) out.push_back(*r);
        else Log::Error("save value {} of {} cannot be read", name, table);
    }
    return out;
}

int& DataSaver::Counter(const char* table, const char* entry, const char* counter) {
    if (!data.HasValue(table, entry, counter)) data.Add(table, entry, counter, 0);
    int* value = data.Get<int>(table, entry, counter);
    if (!value) {
        // Another kind under the counter's name: start the count again rather than stop saving.
        Log::Error("save value {} of {} is not a number; it starts again at 0", counter, table);
        data.RemoveValue(table, entry, counter);
        data.Add(table, entry, counter, 0);
        value = data.Get<int>(table, entry, counter);
    }
    return *value;
}

namespace {
template <class T>
void PutValue(engine::SaveDocument& doc, const char* table, const char* entry, const std::string& name, const T& v) {
    if (!doc.Set(table, entry, name, v)) {
        doc.RemoveValue(table, entry, name);
        doc.Add(table, entry, name, v);
    }
}
}  // namespace

void DataSaver::SaveShelf(Cupboard* cup, bool force) {
    if (!engine::Alive(cup)) return;
    const engine::Vec3 position = cup->SavedPosition();
    const engine::Vec3 euler = cup->SavedEulerAngles();
    ShelfDatabox record;
    if (cup->furnitureId < 0) {
        int& number = Counter(shelvesTable, shelvesTable, shelvesNumber);
        const int slot = std::max(number, 0);
        cup->furnitureId = slot;
        number = slot + 1;
        record = ShelfDatabox(slot, cup->furnitureData ? cup->furnitureData->ProductId() : 0, position, euler);
    } else {
        const std::string name = shelfKey + std::to_string(cup->furnitureId);
        const ShelfDatabox* saved = data.Get<ShelfDatabox>(shelvesTable, shelvesTable, name);
        if (saved) record = *saved;
        else
            record = ShelfDatabox(cup->furnitureId, cup->furnitureData ? cup->furnitureData->ProductId() : 0, position,
                                  euler);
        record.FurniturePosition = position;
        record.FurnitureRotation = euler;
        record.Products.clear();
    }
    cup->InitAllShelves();
    const auto& shelves = cup->Shelves();
    for (size_t i = 0; i < shelves.size(); ++i) {
        const Shelf* shelf = shelves[i].get();
        if (!shelf || !shelf->HasProducts()) continue;
        const auto units = shelf->Products();
        const ProductData* pd = units.front()->GetProductData();
        record.AddProduct(pd ? pd->ProductId() : 0, static_cast<int>(units.size()), static_cast<int>(i));
    }
    PutValue(data, shelvesTable, shelvesTable, shelfKey + std::to_string(cup->furnitureId), record);
    ForceOrMark(force);
}

std::vector<ShelfDatabox> DataSaver::LoadShelves() {
    return LoadCounted<ShelfDatabox>(shelvesTable, shelvesTable, shelvesNumber, shelfKey);
}

std::vector<DecorationDatabox> DataSaver::DecorationsToLoad() {
    return LoadCounted<DecorationDatabox>(decorationTable, decorationTable, decorationNumber, decorationKey);
}

void DataSaver::SaveDecoration(Furniture* fur, bool force) {
    if (!engine::Alive(fur)) return;
    const engine::Vec3 position = fur->SavedPosition();
    const engine::Vec3 euler = fur->SavedEulerAngles();
    if (fur->furnitureId < 0) {
        int& number = Counter(decorationTable, decorationTable, decorationNumber);
        const int slot = std::max(number, 0);
        fur->furnitureId = slot;
        number = slot + 1;
        PutValue(data, decorationTable, decorationTable, decorationKey + std::to_string(slot),
                 DecorationDatabox(slot, fur->furnitureData ? fur->furnitureData->ProductId() : 0, position, euler));
    } else {
        const std::string name = decorationKey + std::to_string(fur->furnitureId);
        DecorationDatabox* saved = data.Get<DecorationDatabox>(decorationTable, decorationTable, name);
        if (saved) {
            saved->FurnitureIndex = fur->furnitureId;
            saved->FurniturePosition = position;
            saved->FurnitureRotation = euler;
        } else {
            PutValue(data, decorationTable, decorationTable, name,
                     DecorationDatabox(fur->furnitureId, fur->furnitureData ? fur->furnitureData->ProductId() : 0,
                                       position, euler));
        }
    }
    ForceOrMark(force);
}

void DataSaver::SaveCardboxes(const std::vector<CardboxGeneral*>& cards, bool force) {
    data.RemoveEntry(cardboxesTable, cardboxesTable);
    std::vector<CardboxDatabox> records;
    for (const CardboxGeneral* box : cards) {
        if (!engine::Alive(box)) continue;
        const GeneralProduct* product = box->GetProductData();
        if (!product) {
            // Written without a product, the record could only fail to load.
            Log::Warning("box {} holds no product and is not saved", box->gameObject()->name());
            continue;
        }
        records.emplace_back(box->GetProductType(), product->ProductId(), box->GetProductsNumber(),
                             box->transform()->position(), box->transform()->eulerAngles());
    }
    data.Add(cardboxesTable, cardboxesTable, cardboxNumber, static_cast<int>(records.size()));
    for (size_t i = 0; i < records.size(); ++i)
        data.Add(cardboxesTable, cardboxesTable, cardboxKEy + std::to_string(i), records[i]);
    ForceOrMark(force);
}

std::vector<CardboxDatabox> DataSaver::LoadCardboxes() {
    return LoadCounted<CardboxDatabox>(cardboxesTable, cardboxesTable, cardboxNumber, cardboxKEy);
}

template <class T>
void DataSaver::SaveList(const char* table, const char* counter, const char* listEntry, const char* key,
                         const std::vector<T>& items, bool force) {
    data.RemoveEntry(table, listEntry);
    SetOrAdd(table, table, counter, static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) data.Add(table, listEntry, key + std::to_string(i), items[i]);
    ForceOrMark(force);
}

template <class T>
std::vector<T> DataSaver::LoadList(const char* table, const char* counter, const char* listEntry, const char* key) {
    std::vector<T> out;
    const int* count = data.Get<int>(table, table, counter);
    if (!count || !data.HasEntry(table, listEntry)) return out;
    for (int i = 0; i < *count; ++i) {
        const std::string name = key + std::to_string(i);
        if (!data.HasValue(table, listEntry, name)) continue;
        if (const T* r = data.Get<T>(table, listEntry, name)) out.push_back(*r);
    }
    return out;
}

void DataSaver::SaveOrders(const std::vector<CartEntry>& cards, bool force) {
    SaveList(ordersTable, CurrentOrdersNumber, ordersListEntry, orderKey, cards, force);
}

std::vector<CartEntry> DataSaver::LoadOrders() {
    std::vector<CartEntry> out = LoadList<CartEntry>(ordersTable, CurrentOrdersNumber, ordersListEntry, orderKey);
    const size_t saved = out.size();
    for (CartEntry& e : out) e.SetProduct();
    // An order of a product the catalogue no longer has could never be delivered.
    std::erase_if(out, [](const CartEntry& e) {
        if (e.Product()) return false;
        Log::Error("DATA SAVER : dropping an order of unknown product {} ({})", e.ProductId(),
                   e.ProductType() == ProductType::Furniture ? "furniture" : "store product");
        return true;
    });
    if (out.size() != saved) SaveOrders(out, true);
    return out;
}

int DataSaver::GetOrdersDone() {
    const int* v = data.Get<int>(ordersTable, ordersTable, doneOrdersKey);
    return v ? *v : 0;
}

void DataSaver::IncreaseOrders(int val) {
    if (int* v = data.Get<int>(ordersTable, ordersTable, doneOrdersKey)) *v += val;
    SaveData();
}

void DataSaver::EnsureWarehouseTable() {
    if (!data.HasTable(warehouseTable) || data.Entries(warehouseTable).empty()) data.AddTable(warehouseTable);
}

std::vector<WarehouseProductDatabox> DataSaver::GetWarehouseProducts() {
    EnsureWarehouseTable();
    std::vector<WarehouseProductDatabox> out;
    if (!data.HasEntry(warehouseTable, warehouseProductsDataField)) return out;
    for (const auto& name : data.Values(warehouseTable, warehouseProductsDataField))
        if (const auto* r = data.Get<WarehouseProductDatabox>(warehouseTable, warehouseProductsDataField, name))
            out.push_back(*r);
    return out;
}

void DataSaver::AddWarehouseProduct(int warehouseProductId, int countToAdd) {
    const auto products = GetWarehouseProducts();
    const std::string name = warehouseProductKey + std::to_string(warehouseProductId);
    const auto it = std::find_if(products.begin(), products.end(),
                                 [&](const auto& p) { return p.ProductId == warehouseProductId; });
    if (it != products.end()) {
        data.Set(warehouseTable, warehouseProductsDataField, name,
                 WarehouseProductDatabox(warehouseProductId, it->ProductCount + countToAdd));
    } else {
        data.Add(warehouseTable, warehouseProductsDataField, name,
                 WarehouseProductDatabox(warehouseProductId, countToAdd));
    }
    // Stock that lives only in the document would be lost by a crash before the next save.
    needSave = true;
}

void DataSaver::RemoveWarehouseProduct(int warehouseProductId, int countToRemove) {
    const auto products = GetWarehouseProducts();
    const auto it = std::find_if(products.begin(), products.end(),
                                 [&](const auto& p) { return p.ProductId == warehouseProductId; });
    if (it == products.end()) return;
    const std::string name = warehouseProductKey + std::to_string(warehouseProductId);
    const int left = it->ProductCount - countToRemove;
    if (left <= 0) data.RemoveValue(warehouseTable, warehouseProductsDataField, name);
    else data.Set(warehouseTable, warehouseProductsDataField, name, WarehouseProductDatabox(warehouseProductId, left));
    needSave = true;
}

void DataSaver::SaveActiveStoreServices(const std::vector<ActiveStoreServiceDatabox>& services, bool force) {
    SaveList(storeServicesTable, activeStoreServicesNumber, activeStoreServicesListEntry, activeStoreServiceKey,
             services, force);
}

std::vector<ActiveStoreServiceDatabox> DataSaver::LoadActiveStoreServices() {
    return LoadList<ActiveStoreServiceDatabox>(storeServicesTable, activeStoreServicesNumber,
                                               activeStoreServicesListEntry, activeStoreServiceKey);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::DataSaver)
