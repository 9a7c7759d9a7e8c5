#pragma once
// Owns the whole persistent game state: one save document, found and loaded at start
// (newest valid file of four in rotation, a cloud copy, or the initial save of the game
// content), changed only through the typed operations below, and written back to the
// next file in rotation, at once or by the timed save.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/store/BackgroundWriter.h"
#include "engine/store/SaveDocument.h"
#include "engine/time/DateTime.h"
#include "game/core/Singleton.h"
#include "game/save/ActiveStoreServiceDatabox.h"
#include "game/save/CardboxDatabox.h"
#include "game/save/CartEntry.h"
#include "game/save/FurnitureDatabox.h"
#include "game/save/IncomeBonusDatabox.h"
#include "game/save/QuestDatabox.h"
#include "game/save/SaveFiles.h"
#include "game/save/SettingsDatabox.h"
#include "game/save/WarehouseProductDatabox.h"

namespace game {

class CardboxGeneral;
class Cupboard;
class Furniture;

class DataSaver : public Singleton<DataSaver> {
    ENGINE_COMPONENT(DataSaver)
public:
    // ---- names of the save format
    static constexpr const char* tableName = "PlayerData";
    static constexpr const char* fieldName = "Player";
    static constexpr const char* dollarsField = "Dollars";
    static constexpr const char* premiumField = "Premium";
    static constexpr const char* checkoutsField = "Checkouts";
    static constexpr const char* productPrices = "ProductPrices";
    static constexpr const char* decorationTable = "Decoration";
    static constexpr const char* decorationNumber = "DecorationNumber";
    static constexpr const char* decorationKey = "Decoration_";
    static constexpr const char* shelvesTable = "Shelves";
    static constexpr const char* shelvesNumber = "ShelvesNumber";
    static constexpr const char* shelfKey = "Shelf_";
    static constexpr const char* cardboxesTable = "Cardboxes";
    static constexpr const char* cardboxKEy = "Cardbox_";
    static constexpr const char* cardboxNumber = "CardboxNumber";
    static constexpr const char* ordersTable = "Orders";
    static constexpr const char* ordersListEntry = "OrdersList";
    static constexpr const char* orderKey = "Order_";
    static constexpr const char* doneOrdersKey = "DoneOrders";
    static constexpr const char* CurrentOrdersNumber = "CurrentOrders";
    static constexpr const char* tutorialField = "TutorialStep";
    static constexpr const char* licenses = "Licenses";
    static constexpr const char* storeLevel = "StoreLevel";
    static constexpr const char* dayTimeField = "DayTime";
    static constexpr const char* dayNumberField = "DayNumber";
    static constexpr const char* storeEnlargements = "StoreEnlargments";
    static constexpr const char* shopOpen = "ShopOpened";
    static constexpr const char* closeTime = "LastCloseTime";
    static constexpr const char* gameRuns = "GameRuns";
    static constexpr const char* settings = "Settings";
    static constexpr const char* review = "ReviewAsks";
    static constexpr const char* warehouseTable = "Warehouse";
    static constexpr const char* warehouseProductsDataField = "WarehouseProducts";
    static constexpr const char* warehouseProductKey = "Product_";
    static constexpr const char* conversionV = "ConversionV";
    static constexpr const char* storeServicesTable = "StoreServices";
    static constexpr const char* activeStoreServicesListEntry = "ActiveStoreServicesList";
    static constexpr const char* activeStoreServiceKey = "ActiveStoreService_";
    static constexpr const char* activeStoreServicesNumber = "ActiveStoreServicesNumber";
    static constexpr const char* saveInfoKey = "SAVE_INFO";
    static constexpr const char* incomeBonusKey = "INCOME_BONUS";
    static constexpr const char* questsKey = "QUESTS";
    static constexpr const char* LastSaveIndexKey = SaveFiles::LastSaveIndexKey;
    static constexpr const char* CloudSaveKey = "SAVE_DATA";
    static constexpr const char* InitialSaveResource = "save";
    static inline const auto& saveNames = SaveFiles::saveNames;

    // ---- notices and state
    // Raised once the first cloud synchronisation has answered (or at once without the
    // cloud); never without a subscriber.
    engine::Event<bool> e_OnCloudSaveInitialized = engine::Event<bool>::WithEmptyHandler();
    static inline engine::Event<> OnDataLoaded;
    bool IsCloudSynchronizationCompleted() const { return cloudSynchronizationCompleted_; }

    engine::SaveDocument data;
    bool useCloudSave = false;
    bool useCloudSaveInEditor = false;
    bool needSave = false;
    float lastSaveTime = 0;
    float saveTimeout = 30;
    // The first cloud synchronisation may never answer; past this many real seconds the
    // load goes on as if it had failed.
    float cloudSyncTimeout = 5;
    bool dataLoaded = false;

    void Configure(engine::Fields& f) override;

    // ---- loading and saving
    void StartLoad();
    void LoadData(bool forceNew);
    bool IsDataLoaded() const { return dataLoaded; }
    // One disk save to the next file in rotation (ignored until the load has completed).
    // Every save asked for during a frame is written once, when the frame ends (at once
    // outside a running scene, or when the outermost SaveBatch ends), so a sale that
    // changes money, checkouts and level writes the file one time.
    void SaveData();
    // The disk save at once: for the exit save, whose window gets no further frame. It
    // waits for a save still being written, so the files stay in their order, and writes
    // the preference of the rotation with it.
    void SaveDataNow();
    // Writes a save asked for earlier in this frame; the frame's end calls it. The frame
    // only takes a copy of the document: its text is made, written and flushed on the save
    // writer's thread, and the rotation moves on once the file is complete on disk.
    void FlushPendingSave();
    // The frame's save: a copy of the document is taken now and written on the save
    // writer's thread.
    void SaveDataInBackground();
    // Blocks until a save being written in the background is on disk.
    void WaitForSaveWriter() { writer_.Wait(); }
    bool HasPendingSave() const { return savePending_; }
    // Disk saves written by this run, for tests and benchmarks.
    int DiskSaves() const { return diskSaves_; }
    // The counter the next disk save will carry.
    int64_t NextSaveCounter() const { return saveCounter_ + 1; }
    // The folder inside the data folder where files that could not be read are kept.
    static constexpr const char* DamagedFolder = SaveFiles::DamagedFolder;
    static constexpr int KeptDamagedSets = SaveFiles::KeptDamagedSets;
    // What the last load walked over.
    const SaveFiles& Files() const { return files_; }
    static void ClearLocalSave();
    static void ClearCloudSave();
    bool CheckIfSaveUserIsCorrect(const engine::SaveDocument&) const { return true; }

    // ---- player values
    float GetDollars();
    bool HasEnoughMoney(float val);
    void IncreaseDollars(float add);
    void DecreaseDollars(float min);
    int GetPremium();
    void IncreasePremium(int toadd);
    void DecreasePremium(int tomin);
    int GetCheckouts();
    void IncreaseCheckouts();
    int GetTutorialStep();
    void IncreaseTutorialStep();
    int GetStoreLevel();
    void IncreaseStoreLevel();
    int GetStoreEnlargements();
    void IncreaseStoreEnlargements();
    int GetGameRuns();
    void IncreaseGameRuns();
    int GetReviewAsks();
    void IncreaseReviewAsks();
    float GetDayTime();
    void SetDayTime(float val);
    int GetDayNumber();
    void SetDayNumber(int num);
    bool GetShopOpen();
    void SetShopOpen(bool fl);
    void SaveExitTime();
    engine::DateTime GetLastCloseTime();
    std::vector<int> GetUnlockedLicenses();
    bool IsLicenseUnlocked(int id);
    void SetLicenseUnlocked(int id);
    float GetProductPrice(int productId);
    void SetProductPrice(int productID, float val);
    int GetConversionValue();
    void SetConversionValue(int cv, bool save);
    [[noreturn]] bool IsVehicleLicenseUnlocked(int licenseId);
    [[noreturn]] void SetVehicleLicenseUnlocked(int licenseId);

    // ---- settings (changed in place; the settings screen saves on confirm)
    bool HasMusicOff();
    void SetMusicOff(bool v);
    bool HasSoundOff();
    void SetSfxOff(bool v);
    bool HasDoubleJoystick();
    void SetDoubleJoystick(bool v);
    bool HasLowerResolution();
    void SetLowerResolution(bool v);
    float GetRotationSensitivity();
    void SetRotationSensitivity(float v);

    // ---- records
    IncomeBonusDatabox GetIncomeBonusData();
    void SetIncomeBonus(engine::DateTime incomeBonusEndDate, float bonusPercentage);
    // The stored record, added when absent; callers change it in place.
    QuestDatabox* GetQuestsData();
    void SetQuestsData(const QuestDatabox& questDatabox);

    // ---- lists
    // One cupboard with its shelf contents; a cupboard never saved takes the next slot.
    void SaveShelf(Cupboard* cup, bool force);
    std::vector<ShelfDatabox> LoadShelves();
    // One decoration; a decoration never saved takes the next slot.
    void SaveDecoration(Furniture* fur, bool force);
    std::vector<DecorationDatabox> DecorationsToLoad();
    // Rewrites the floor boxes; a box that cannot say what it holds is left out (warned).
    void SaveCardboxes(const std::vector<CardboxGeneral*>& cards, bool force);
    std::vector<CardboxDatabox> LoadCardboxes();
    void SaveOrders(const std::vector<CartEntry>& cards, bool force);
    std::vector<CartEntry> LoadOrders();
    int GetOrdersDone();
    void IncreaseOrders(int val);
    std::vector<WarehouseProductDatabox> GetWarehouseProducts();
    void AddWarehouseProduct(int warehouseProductId, int countToAdd);
    void RemoveWarehouseProduct(int warehouseProductId, int countToRemove);
    void SaveActiveStoreServices(const std::vector<ActiveStoreServiceDatabox>& services, bool force);
    std::vector<ActiveStoreServiceDatabox> LoadActiveStoreServices();

    // A list operation's save: at once, or by the timed save.
    void ForceOrMark(bool force);

    // Makes the saves asked for while it lives one save, written when the outermost batch
    // ends (or with the frame, inside one): for a change that asks for a save at each of its
    // steps and must never reach the disk half done, such as a purchase that takes the
    // money and queues the order.
    class SaveBatch {
    public:
        explicit SaveBatch(DataSaver* saver);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        engine::Ref<DataSaver> saver_;
    };

    // The largest valid time of day: a day is 86400 game seconds.
    static constexpr float MaxDayTime = 86400.f;

    // The lowest price the price editor sets.
    static constexpr float MinProductPrice = 0.01f;

    // Parses a saved price: a plain decimal number with a decimal point.
    static std::optional<float> ParsePrice(std::string_view text);

protected:
    void AwakeSingleton() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void LoadLocalSave(bool forceNew);
    // The five player values every save holds, each present and of its kind.
    bool HasRequiredDataForValidSave(engine::SaveDocument& doc) const;
    // Loaded values brought back into the range the game works in.
    void HoldToValidRange();
    // A saved price is one the price editor can set: at least MinProductPrice and at most
    // the product's highest price; 1e30 would be a 31-digit label across the shelf.
    void HoldPricesToTheEditorsRange();
    // The warehouse as the rest of the game expects it: one record a product with units,
    // under "Product_" and the product's id, counts within range.
    void HoldWarehouseToValidRange();
    void CreateInitialSave();
    bool TryLoadCloudSave(engine::SaveDocument& out);
    bool IsCloudSaveAvaliable() const;
    void DataReady();
    void SetSaveInfo(engine::DateTime saveTime, const std::string& userId);
    // Pushes the document's text to the cloud copy when that is in use.
    void HandleCloudSave(const std::string* text);
    void OnSynchronizeComplete(bool success);
    void TimedSave();
    void PerformTimedSave();
    bool CloudInUse() const;

    SettingsDatabox* Settings();
    void EnsureWarehouseTable();
    // The counter of a slotted list (shelves, decorations): the next free slot. A counter
    // that is missing, of another kind or below a slot in use is set past every slot in use,
    // so a new piece never takes the slot of a saved one.
    int& Counter(const char* table, const char* entry, const char* counter, const char* key);
    // The records of a list that are present, by the number their name carries, in that
    // order; names that carry no number are left alone. Nothing is added while reading.
    template <class T>
    std::vector<std::pair<int, T>> ReadNumbered(const char* table, const char* entry, const char* key);
    template <class T>
    std::vector<T> LoadCounted(const char* table, const char* entry, const char* counter, const char* key);
    // A list rewritten whole: its count in the table's own entry, its items in `listEntry`.
    template <class T>
    void SaveList(const char* table, const char* counter, const char* listEntry, const char* key,
                  const std::vector<T>& items, bool force);
    template <class T>
    std::vector<T> LoadList(const char* table, const char* counter, const char* listEntry, const char* key);
    // Replaces the value, or adds it when it is missing (or held a value of another kind).
    template <class T>
    void SetOrAdd(const char* table, const char* entry, std::string_view name, const T& value) {
        if (data.Set(table, entry, name, value)) return;
        data.RemoveValue(table, entry, name);
        data.Add(table, entry, name, value);
    }

    // The document's player values, for reading and changing; the value is added with its
    // default when the document lacks it, as a save written before it existed would.
    template <class T>
    T* PlayerValue(const char* name) {
        return data.GetOrAdd<T>(tableName, fieldName, name);
    }

    template <class T>
    T PlayerGet(const char* name) {
        const T* v = PlayerValue<T>(name);
        return v ? *v : T{};
    }

    bool cloudSynchronizationCompleted_ = false;
    bool savePending_ = false;
    int saveBatches_ = 0;
    int diskSaves_ = 0;
    // Takes the next copy of the rotation and stamps the document for it.
    int PrepareDiskSave();
    void DiskSaveDone(int index, int64_t counter, bool written, const std::string* text);
    SaveFiles files_;
    engine::BackgroundWriter writer_;
    int64_t saveCounter_ = 0;
    int64_t lastWrittenCounter_ = 0;
    std::string _cloudSaveData;
    float syncStartedAt_ = -1;
};

}  // namespace game
