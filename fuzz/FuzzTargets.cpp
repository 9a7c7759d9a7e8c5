/*
 * Feeds arbitrary bytes to the game's file readers, one function per reader. Readers that work on
 * files get the bytes written to disk after FreshFolder has reset the engine's shared state, so
 * one input doesn't affect the next; the others parse straight from memory. Results are thrown
 * away, since what matters is that the reader returns. Find maps a target's name to its function.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/store/SaveDocument.h"
#include "engine/time/Time.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/text/StringTable.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Only a view of the caller's bytes: it isn't null-terminated and must not outlive them.
std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// One private data folder for the whole run, emptied before each input.
const fs::path& Folder() {
    // Runs once per process. The process id in the name keeps fuzzers running side by side out of
    // each other's files.
    static const fs::path folder = [] {
        engine::Log::SetConsole(false);
        fs::path f = fs::temp_directory_path() / ("storegame-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

void FreshFolder() {
    std::error_code ec;
    // The error code makes a folder that can't be opened or an entry that can't be removed pass
    // without an exception.
    for (const auto& e : fs::directory_iterator(Folder(), ec)) fs::remove_all(e.path(), ec);
    engine::Time::Reset();
    engine::Platform::Reset();
    // Comes after Platform::Reset, so the reset cannot undo it.
    engine::Platform::SetDataFolder(Folder());
    engine::Log::SetConsole(false);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a reader opens it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void SaveDocument(const uint8_t* data, size_t size) {
    FreshFolder();
    WriteFile(Folder() / "save", Text(data, size));
    // Preferences is one instance shared by all inputs, so it must be read again from the emptied
    // folder.
    engine::Preferences::Instance().Reload();
    engine::Scene scene;
    auto* saver = scene.CreateGameObject("DataSaver")->AddComponent<game::DataSaver>();
    saver->LoadData(false);
    // Every read the game makes at start, on whatever document was chosen.
    (void)saver->GetDollars();
    (void)saver->GetPremium();
    (void)saver->GetStoreLevel();
    (void)saver->GetDayTime();
    (void)saver->GetLastCloseTime();
    (void)saver->GetUnlockedLicenses();
    (void)saver->GetProductPrice(1);
    (void)saver->GetIncomeBonusData();
    (void)saver->GetQuestsData();
    (void)saver->HasDoubleJoystick();
    (void)saver->LoadShelves();
    (void)saver->DecorationsToLoad();
    (void)saver->LoadCardboxes();
    (void)saver->LoadOrders();
    (void)saver->GetWarehouseProducts();
    (void)saver->LoadActiveStoreServices();
    auto* levels = scene.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
    // A table with a single entry, so the level read from the document can easily lie outside it.
    levels->checkoutsForLevel = {5};
    (void)levels->GetCheckoutsForLevel(saver->GetStoreLevel());
    // Comes after the reads, to change data on top of whatever was loaded.
    saver->IncreaseCheckouts();
}

void Preferences(const uint8_t* data, size_t size) {
    FreshFolder();
    WriteFile(Folder() / "preferences.json", Text(data, size));
    auto& prefs = engine::Preferences::Instance();
    prefs.Reload();
    (void)prefs.GetInt(game::DataSaver::LastSaveIndexKey, 0);
    (void)prefs.GetString("selected-locale", "");
    // Tries a write over whatever the damaged file left in memory.
    prefs.SetInt("fuzz", 1);
}

void StringTable(const uint8_t* data, size_t size) {
    std::string error;
    std::vector<std::string> warnings;
    if (const auto table = game::StringTable::Parse(Text(data, size), &error, &warnings)) {
        // Looks up each key in each locale, so pairs without a text are tried too.
        for (const auto& key : table->Keys())
            for (const auto& locale : table->Locales()) (void)table->Find(key, locale);
    }
}

void PriceText(const uint8_t* data, size_t size) { (void)game::DataSaver::ParsePrice(Text(data, size)); }

void Scene(const uint8_t* data, size_t size) {
    FreshFolder();
    const auto j = engine::ParseJsonBounded(Text(data, size), 128);
    // Text that doesn't parse ends here, before a scene is made.
    if (j.is_discarded()) return;
    // Qualified because plain Scene names this function inside the namespace.
    engine::Scene scene;
    scene.Load(j);
    scene.Tick(1.f / 60.f);
}

void Templates(const uint8_t* data, size_t size) {
    FreshFolder();
    static const fs::path root = [] {
        // Lies beside Folder() and not in it, because FreshFolder empties that one while this
        // folder is set up only once.
        fs::path r = Folder().parent_path() / ("storegame-fuzz-content-" + std::to_string(::getpid()));
        fs::create_directories(r / "_Prefabs");
        return r;
    }();
    const fs::path saved = engine::Resources::Root();
    WriteFile(root / "_Prefabs" / "Fuzz.json", Text(data, size));
    engine::Resources::SetRoot(root);
    // Each input reuses the same template path, so a cached copy would hide the new bytes.
    // Clearing again at the end keeps this template from later users of the restored root.
    engine::Resources::ClearCache();
    {
        // The inner block destroys the scene while the fuzz root is still set.
        engine::Scene scene;
        scene.Instantiate(engine::Prefab("_Prefabs/Fuzz"));
        scene.Tick(1.f / 60.f);
    }
    engine::Resources::SetRoot(saved);
    engine::Resources::ClearCache();
}

Target Find(std::string_view name) {
    if (name == "save_document") return &SaveDocument;
    if (name == "preferences") return &Preferences;
    if (name == "string_table") return &StringTable;
    if (name == "price_text") return &PriceText;
    if (name == "scene") return &Scene;
    if (name == "templates") return &Templates;
    return nullptr;
}

}  // namespace fuzz
