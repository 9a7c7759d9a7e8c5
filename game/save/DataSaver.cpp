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
#include "game/catalogue/Catalogue.h"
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
            engine::SaveDocument& chosen = SaveFiles::GetLatestSave(data, cloud);
            if (&chosen != &data) data.FromJson(chosen.ToJson());
        }
    }
    DataReady();
}

void DataSaver::LoadLocalSave(bool forceNew) {
    SaveFiles::ClearStaleTemporaryFiles();
    saveCounter_ = 0;
    if (forceNew || !files_.AnyExists()) {
        CreateInitialSave();
        return;
    }
    data.SetFolder(engine::Platform::DataFolder());
    auto newest =
        files_.LoadNewest(data, [this](engine::SaveDocument& doc) { return HasRequiredDataForValidSave(doc); });
    saveCounter_ = files_.HighestCounter();
    if (newest) {
        data = std::move(*newest);
        // The next save goes after the copy loaded, over the oldest one.
        files_.ContinueAfter(files_.loadTryIndex);
        return;
    }
    // Every copy failed. What a failed try left behind must not compete with the cloud
    // copy, so the document starts empty again.
    data.Clear();
    engine::SaveDocument probe = data.NewEmpty();
    if (!(CloudInUse() && TryLoadCloudSave(probe))) {
        files_.MoveDamagedFilesAside();
        CreateInitialSave();
    }
}

bool DataSaver::HasRequiredDataForValidSave(engine::SaveDocument& doc) const {
    // Read without adding: a copy that lacks its money would otherwise load with none,
    // where the copy before it still has it.
    return doc.Get<float>(tableName, fieldName, dollarsField) && doc.Get<int>(tableName, fieldName, premiumField) &&
           doc.Get<int>(tableName, fieldName, checkoutsField) && doc.Get<int>(tableName, fieldName, storeLevel) &&
           doc.Get<int>(tableName, fieldName, dayNumberField);
}

void DataSaver::HoldToValidRange() {
    constexpr float maxFloat = std::numeric_limits<float>::max();
    if (float* v = PlayerValue<float>(dollarsField)) *v = std::isfinite(*v) ? std::clamp(*v, 0.f, maxFloat) : 0.f;
    if (float* v = PlayerValue<float>(dayTimeField)) *v = std::isfinite(*v) ? std::clamp(*v, 0.f, MaxDayTime) : 0.f;
    for (const char* name :
         {premiumField, checkoutsField, storeLevel, dayNumberField, tutorialField, storeEnlargements, gameRuns, review})
        if (int* v = PlayerValue<int>(name)) *v = std::max(0, *v);
    if (SettingsDatabox* st = Settings(); st && !std::isfinite(st->RotationSensitivity)) st->RotationSensitivity = 1.f;
    HoldPricesToTheEditorsRange();
    HoldWarehouseToValidRange();
}

void DataSaver::HoldPricesToTheEditorsRange() {
    auto* prices = data.Get<engine::SaveTextMap>(tableName, fieldName, productPrices);
    if (!prices) return;
    const Catalogue& catalogue = Catalogue::Main();
    for (auto& [id, text] : *prices) {
        int productId = 0;
        const auto r = std::from_chars(id.data(), id.data() + id.size(), productId);
        const ProductData* pd =
            r.ec == std::errc() && r.ptr == id.data() + id.size() ? catalogue.GetProductData(productId) : nullptr;
        const auto price = ParsePrice(text);
        // No price, or none the game knows a range for: it reads as the unit price anyway.
        if (!pd || !price || *price <= 0.f) continue;
        const float held = std::clamp(*price, MinProductPrice, std::max(pd->MaxValue(), MinProductPrice));
        if (held == *price) continue;
        Log::Error("saved price {} of product {} is outside what the price editor sets; it is {}", text, id, held);
        char buf[64];
        const auto w = std::to_chars(buf, buf + sizeof buf, held);
        text.assign(buf, w.ptr);
    }
}

void DataSaver::CreateInitialSave() {
    Log::Warning("DATA SAVER CreateInitialSave");
    files_.ContinueAfter(0);
    data.SetFolder(engine::Platform::DataFolder());
    data.Clear();
    const auto text = engine::Resources::LoadText(InitialSaveResource);
    if (!text) {
        Log::Error("the initial save resource \"{}\" is missing", InitialSaveResource);
        return;
    }
    SaveFiles::CreateInitialSaveFile(*text);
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

void DataSaver::DataReady() {
    HoldToValidRange();
    saveCounter_ = std::max(saveCounter_, SaveFiles::SaveCounterOf(data));
    lastWrittenCounter_ = saveCounter_;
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
    if (saveBatches_ > 0 || (flush && flush->InFrame())) {
        savePending_ = true;
        return;
    }
    SaveDataNow();
}

DataSaver::SaveBatch::SaveBatch(DataSaver* saver) : saver_(saver) {
    if (saver_) ++saver_->saveBatches_;
}

DataSaver::SaveBatch::~SaveBatch() {
    if (!saver_ || --saver_->saveBatches_ > 0 || !saver_->savePending_) return;
    // Inside a frame the frame's end writes it, with whatever else the frame changes.
    engine::Scene* s = saver_->scene();
    const PendingSaveFlush* flush = s ? s->FindSystem<PendingSaveFlush>() : nullptr;
    if (!(flush && flush->InFrame())) saver_->SaveDataNow();
}

void DataSaver::FlushPendingSave() {
    if (savePending_) SaveDataInBackground();
}

int DataSaver::PrepareDiskSave() {
    savePending_ = false;
    Log::Warning("DATA SAVER : SAVE DATA");
    const int next = files_.IncrementSaveFileIndex();
    data.SetFolder(engine::Platform::DataFolder());
    data.SetFileName(saveNames[static_cast<size_t>(next)]);
    needSave = false;
    SetSaveInfo(engine::Clock::Now(), engine::CloudStore::Instance().UserId());
    ++diskSaves_;
    return next;
}

// The index moves only once the file is complete on disk; a failed write leaves it on
// the last good file. The load does not rely on it either (it reads the counters), so it
// moves in memory and reaches the preferences file at pause and quit.
void DataSaver::DiskSaveDone(int index, int64_t counter, bool written, const std::string* text) {
    if (!written) {
        Log::Error("DATA SAVER : the save was not written; the next save tries again");
    } else if (counter > lastWrittenCounter_) {
        // A frame's save reports after an exit save that came later: the index stays on
        // the newer one.
        lastWrittenCounter_ = counter;
        SaveFiles::SetLastSaveIndex(index);
    }
    HandleCloudSave(text);
}

void DataSaver::SaveDataNow() {
    savePending_ = false;
    if (!dataLoaded) return;
    writer_.Wait();
    const int next = PrepareDiskSave();
    const std::string text = data.ToJson();
    std::error_code ec;
    const bool written = engine::EnsureFolder(engine::Platform::DataFolder(), &ec) &&
                         engine::WriteFileAtomic(data.FilePath(), text, &ec);
    if (!written) Log::Error("save {} not written: {}", data.FilePath().string(), ec.message());
    DiskSaveDone(next, saveCounter_, written, &text);
    // The exit save is the last moment the preferences can be written.
    SaveFiles::PersistIndex();
}

void DataSaver::SaveDataInBackground() {
    savePending_ = false;
    if (!dataLoaded) return;
    const int next = PrepareDiskSave();
    // The frame pays for a copy of the document only; its text is made on the writer's
    // thread, and handed back when the cloud copy wants it.
    struct Job {
        engine::SaveDocument snapshot;
        bool keepText = false;
        std::string text;
    };
    auto job = std::make_shared<Job>();
    job->snapshot = data.Snapshot();
    job->keepText = CloudInUse();
    writer_.Write(
        data.FilePath(),
        [job] {
            std::string text = job->snapshot.ToJson();
            job->snapshot.Clear();
            if (job->keepText) job->text = text;
            return text;
        },
        [self = engine::Ref<DataSaver>(this), next, counter = saveCounter_, job](bool written) {
            if (self) self->DiskSaveDone(next, counter, written, job->keepText ? &job->text : nullptr);
        });
}

void DataSaver::SetSaveInfo(engine::DateTime saveTime, const std::string& userId) {
    SetOrAdd(tableName, fieldName, saveInfoKey, SaveInfoDatabox(saveTime, userId, ++saveCounter_));
}

void DataSaver::HandleCloudSave(const std::string* text) {
    auto& cloud = engine::CloudStore::Instance();
    if (!CloudInUse() || !engine::Platform::IsNetworkReachable() || !cloud.IsAvailable()) return;
    cloud.SetString(CloudSaveKey, text ? *text : data.ToJson());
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

void DataSaver::OnApplicationFocus(bool hasFocus) {
    // The app may not come back from a pause.
    if (!hasFocus) SaveFiles::PersistIndex();
}

void DataSaver::OnDestroy() {
    // A scene torn down before its frame ended still gets the save it asked for, on disk
    // before the scene is gone.
    if (savePending_) SaveDataNow();
    writer_.Wait();
    SaveFiles::PersistIndex();
}

void DataSaver::ClearLocalSave() { SaveFiles::ClearLocalSave(); }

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
    const auto* r = data.Get<IncomeBonusDatabox>(tableName, fieldName, incomeBonusKey);
    return r ? *r : IncomeBonusDatabox{};
}

void DataSaver::SetIncomeBonus(engine::DateTime incomeBonusEndDate, float bonusPercentage) {
    SetOrAdd(tableName, fieldName, incomeBonusKey, IncomeBonusDatabox(incomeBonusEndDate, bonusPercentage));
    // A premium bonus has already been paid for, and that payment is on disk: the bonus
    // must reach the disk with it, not wait for some later save.
    SaveData();
}

QuestDatabox* DataSaver::GetQuestsData() {
    if (!data.HasValue(tableName, fieldName, questsKey))
        data.Add(tableName, fieldName, questsKey, QuestDatabox("", 0, ""));
    return data.Get<QuestDatabox>(tableName, fieldName, questsKey);
}

void DataSaver::SetQuestsData(const QuestDatabox& questDatabox) {
    SetOrAdd(tableName, fieldName, questsKey, questDatabox);
}

// ---- lists --------------------------------------------------------------------------------------

void DataSaver::ForceOrMark(bool force) {
    if (force) SaveData();
    else needSave = true;
}

namespace {
// The number a list's value name carries after its key ("Shelf_3" is 3): plain decimal
// digits without a sign or leading zeros, within an int; nothing for any other name.
std::optional<int> NumberAfter(std::string_view name, std::string_view key) {
    if (name.size() <= key.size() || name.substr(0, key.size()) != key) return std::nullopt;
    const std::string_view digits = name.substr(key.size());
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    int n = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || n < 0) return std::nullopt;
    return n;
}
}  // namespace

template <class T>
std::vector<std::pair<int, T>> DataSaver::ReadNumbered(const char* table, const char* entry, const char* key) {
    std::vector<std::pair<int, T>> out;
    // The names come in text order ("Shelf_10" before "Shelf_2"): sorted by number below.
    for (const std::string& name : data.Values(table, entry)) {
        const auto n = NumberAfter(name, key);
        if (!n) continue;
        if (const T* r = data.Get<T>(table, entry, name)) out.emplace_back(*n, *r);
        else Log::Error("save value {} of {} cannot be read", name, table);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

template <class T>
std::vector<T> DataSaver::LoadCounted(const char* table, const char* entry, const char* counter, const char* key) {
    std::vector<T> out;
    auto records = ReadNumbered<T>(table, entry, key);
    const int* count = data.Get<int>(table, entry, counter);
    // A counter that does not cover the records (missing, of another kind, too small) would
    // give the next piece placed the slot of a saved one: every record present is read,
    // and the counter goes on after them.
    if (!records.empty() && (!count || *count <= records.back().first)) Counter(table, entry, counter, key);
    out.reserve(records.size());
    for (auto& [slot, record] : records) {
        // The slot is the one the name gives: that is where the piece is written back, so
        // two records that claim one slot stay two pieces.
        if (record.FurnitureIndex != slot) {
            Log::Warning("save value {}{} names slot {}; it keeps the slot of its name", key, slot,
                         record.FurnitureIndex);
            record.FurnitureIndex = slot;
        }
        out.push_back(std::move(record));
    }
    return out;
}

int& DataSaver::Counter(const char* table, const char* entry, const char* counter, const char* key) {
    int past = 0;
    for (const std::string& name : data.Values(table, entry))
        if (const auto n = NumberAfter(name, key); n && *n < std::numeric_limits<int>::max())
            past = std::max(past, *n + 1);
    int* value = data.Get<int>(table, entry, counter);
    if (!value) {
        if (data.HasValue(table, entry, counter))
            Log::Error("save value {} of {} is not a number; it goes on after the slots in use", counter, table);
        data.RemoveValue(table, entry, counter);
        data.Add(table, entry, counter, past);
        value = data.Get<int>(table, entry, counter);
    } else if (*value < past) {
        Log::Error("save value {} of {} is {} below a slot in use; it goes on after them", counter, table, *value);
        *value = past;
    } else if (*value == std::numeric_limits<int>::max()) {
        // No slot can follow it; the slots after the ones in use were never handed out.
        Log::Error("save value {} of {} is at the largest number; it goes on after the slots in use", counter, table);
        *value = past;
    }
    return *value;
}

void DataSaver::SaveShelf(Cupboard* cup, bool force) {
    if (!engine::Alive(cup)) return;
    const engine::Vec3 position = cup->SavedPosition();
    const engine::Vec3 euler = cup->SavedEulerAngles();
    ShelfDatabox record;
    if (cup->furnitureId < 0) {
        int& number = Counter(shelvesTable, shelvesTable, shelvesNumber, shelfKey);
        const int slot = number;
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
        record.FurnitureIndex = cup->furnitureId;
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
    SetOrAdd(shelvesTable, shelvesTable, shelfKey + std::to_string(cup->furnitureId), record);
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
        int& number = Counter(decorationTable, decorationTable, decorationNumber, decorationKey);
        const int slot = number;
        fur->furnitureId = slot;
        number = slot + 1;
        SetOrAdd(decorationTable, decorationTable, decorationKey + std::to_string(slot),
                 DecorationDatabox(slot, fur->furnitureData ? fur->furnitureData->ProductId() : 0, position, euler));
    } else {
        const std::string name = decorationKey + std::to_string(fur->furnitureId);
        DecorationDatabox* saved = data.Get<DecorationDatabox>(decorationTable, decorationTable, name);
        if (saved) {
            saved->FurnitureIndex = fur->furnitureId;
            saved->FurniturePosition = position;
            saved->FurnitureRotation = euler;
        } else {
            SetOrAdd(decorationTable, decorationTable, name,
                     DecorationDatabox(fur->furnitureId, fur->furnitureData ? fur->furnitureData->ProductId() : 0,
                                       position, euler));
        }
    }
    ForceOrMark(force);
}

void DataSaver::SaveCardboxes(const std::vector<CardboxGeneral*>& cards, bool force) {
    data.RemoveEntry(cardboxesTable, cardboxesTable);
    std::vector<CardboxDatabox> records;
    records.reserve(cards.size());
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

template <class T>
void DataSaver::SaveList(const char* table, const char* counter, const char* listEntry, const char* key,
                         const std::vector<T>& items, bool force) {
    data.RemoveEntry(table, listEntry);
    SetOrAdd(table, table, counter, static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) data.Add(table, listEntry, key + std::to_string(i), items[i]);
    ForceOrMark(force);
}

// A list rewritten whole holds its records under 0 to its count - 1. What is read is what
// is there, in that order: a count larger than the records (up to 2147483647) costs
// nothing, and records beyond a count that is too small are not lost.
template <class T>
std::vector<T> DataSaver::LoadList(const char* table, const char* counter, const char* listEntry, const char* key) {
    std::vector<T> out;
    if (!data.HasEntry(table, table) && !data.HasEntry(table, listEntry)) return out;
    auto records = ReadNumbered<T>(table, listEntry, key);
    const int* count = data.Get<int>(table, table, counter);
    if (count ? *count != static_cast<int>(records.size()) : !records.empty())
        Log::Warning("save value {} of {} says {} but {} records are there; the records are read", counter, table,
                     count ? std::to_string(*count) : std::string("nothing"), records.size());
    out.reserve(records.size());
    for (auto& [i, record] : records) out.push_back(std::move(record));
    return out;
}

std::vector<CardboxDatabox> DataSaver::LoadCardboxes() {
    return LoadList<CardboxDatabox>(cardboxesTable, cardboxNumber, cardboxesTable, cardboxKEy);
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
    AddCount(data.GetOrAdd<int>(ordersTable, ordersTable, doneOrdersKey), val);
    SaveData();
}

void DataSaver::EnsureWarehouseTable() {
    if (!data.HasTable(warehouseTable) || data.Entries(warehouseTable).empty()) data.AddTable(warehouseTable);
}

void DataSaver::HoldWarehouseToValidRange() {
    if (!data.HasEntry(warehouseTable, warehouseProductsDataField)) return;
    for (const std::string& name : data.Values(warehouseTable, warehouseProductsDataField)) {
        const auto* r = data.Get<WarehouseProductDatabox>(warehouseTable, warehouseProductsDataField, name);
        if (!r) continue;  // another kind: left as it is, the warehouse does not list it
        const WarehouseProductDatabox record = *r;
        const std::string own = warehouseProductKey + std::to_string(record.ProductId);
        if (record.ProductCount <= 0) {
            Log::Warning("warehouse record {} holds {} units; it is dropped", name, record.ProductCount);
            data.RemoveValue(warehouseTable, warehouseProductsDataField, name);
            continue;
        }
        if (name == own) continue;
        // Stock is found by its product's own name; a record under another name would take
        // in units that nothing could find again.
        auto* there = data.Get<WarehouseProductDatabox>(warehouseTable, warehouseProductsDataField, own);
        if (there && there->ProductId == record.ProductId && there->ProductCount > 0) {
            there->ProductCount = static_cast<int>(std::min<int64_t>(
                static_cast<int64_t>(there->ProductCount) + record.ProductCount, std::numeric_limits<int>::max()));
        } else if (data.HasValue(warehouseTable, warehouseProductsDataField, own)) {
            Log::Error("warehouse record {} of product {} cannot move to {}, which holds something else; it stays",
                       name, record.ProductId, own);
            continue;
        } else {
            data.Add(warehouseTable, warehouseProductsDataField, own, record);
        }
        Log::Warning("warehouse record {} of product {} is kept as {}", name, record.ProductId, own);
        data.RemoveValue(warehouseTable, warehouseProductsDataField, name);
    }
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

// Both look the product's record up by its name, with no copy of the list: a warehouse of
// a million records costs one look-up a box.
void DataSaver::AddWarehouseProduct(int warehouseProductId, int countToAdd) {
    EnsureWarehouseTable();
    if (countToAdd <= 0) return;
    const std::string name = warehouseProductKey + std::to_string(warehouseProductId);
    if (auto* r = data.Get<WarehouseProductDatabox>(warehouseTable, warehouseProductsDataField, name);
        r && r->ProductId == warehouseProductId) {
        r->ProductCount = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(r->ProductCount) + countToAdd, 0,
                                                               std::numeric_limits<int>::max()));
    } else {
        // Whatever else held the name could not be found as stock of any product.
        if (data.HasValue(warehouseTable, warehouseProductsDataField, name))
            Log::Error("warehouse value {} held something else; it is replaced", name);
        data.RemoveValue(warehouseTable, warehouseProductsDataField, name);
        data.Add(warehouseTable, warehouseProductsDataField, name,
                 WarehouseProductDatabox(warehouseProductId, countToAdd));
    }
    // Stock that lives only in the document would be lost by a crash before the next save.
    needSave = true;
}

void DataSaver::RemoveWarehouseProduct(int warehouseProductId, int countToRemove) {
    const std::string name = warehouseProductKey + std::to_string(warehouseProductId);
    auto* r = data.Get<WarehouseProductDatabox>(warehouseTable, warehouseProductsDataField, name);
    if (!r || r->ProductId != warehouseProductId) return;
    const int64_t left = static_cast<int64_t>(r->ProductCount) - std::max(0, countToRemove);
    if (left <= 0) data.RemoveValue(warehouseTable, warehouseProductsDataField, name);
    else r->ProductCount = static_cast<int>(left);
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
