#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/store/CloudStore.h"
#include "engine/time/Time.h"
#include "game/save/DataSaver.h"
#include "game/save/SaveInfoDatabox.h"
#include "support/GameSceneTest.h"
#include "support/TempFolder.h"
#include "support/NoticeRecorder.h"

namespace fs = std::filesystem;
using game::DataSaver;

namespace {

using testing_support::TempFolder;

// A valid save whose money tells which file it came from.
void WriteSave(const fs::path& folder, const std::string& name, float dollars,
               engine::DateTime saveTime = engine::DateTime::Min(), int64_t counter = 0) {
    engine::SaveDocument doc;
    doc.SetFolder(folder);
    doc.SetFileName(name);
    doc.Add("PlayerData", "Player", "Dollars", dollars);
    doc.Add("PlayerData", "Player", "Premium", 1);
    doc.Add("PlayerData", "Player", "Checkouts", 0);
    doc.Add("PlayerData", "Player", "StoreLevel", 0);
    doc.Add("PlayerData", "Player", "DayNumber", 1);
    if (saveTime != engine::DateTime::Min())
        doc.Add("PlayerData", "Player", "SAVE_INFO", game::SaveInfoDatabox(saveTime, "", counter));
    ASSERT_TRUE(doc.SaveFile());
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Changes money, checkouts and level in one frame, as one sale does.
class Seller : public engine::Component {
    ENGINE_COMPONENT(Seller)
public:
    DataSaver* saver = nullptr;
    void Update() override {
        if (!saver) return;
        saver->IncreaseDollars(10.f);
        saver->IncreaseCheckouts();
        saver->IncreaseStoreLevel();
        saver = nullptr;
    }
};

class DataSaverTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::Log::SetConsole(std::getenv("VERBOSE") != nullptr);
    }

    DataSaver* MakeSaver(bool cloud = false) {
        auto* saver = scene->CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->useCloudSave = cloud;
        return saver;
    }
    // The start-up chain as the game manager runs it.
    void Load(DataSaver* saver) {
        saver->e_OnCloudSaveInitialized.Add([saver](bool) { saver->LoadData(false); });
        saver->StartLoad();
    }
};

}  // namespace

TEST_F(DataSaverTest, FirstLaunchOfflineWritesInitialSaveAndRotatesFromIt) {
    auto* saver = MakeSaver();
    testing_support::NoticeRecorder loaded(DataSaver::OnDataLoaded);
    Load(saver);
    loaded.Stop();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(saver->IsDataLoaded());
    EXPECT_TRUE(fs::exists(folder.path() / "save"));
    EXPECT_EQ(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey, -1), 0);
    EXPECT_EQ(saver->GetStoreLevel(), 0);
    EXPECT_EQ(saver->GetDayNumber(), 1);
    saver->SaveData();
    EXPECT_TRUE(fs::exists(folder.path() / "save_1"));
    EXPECT_EQ(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey, -1), 1);
}

TEST_F(DataSaverTest, FallbackPassesOverUnreadableFiles) {
    struct Case {
        int lastIndex;
        std::array<bool, 4> valid;  // by file index
        int expectedLoaded;
    };
    // Files that say nothing of their age are taken in the rotation's order from the last
    // written: from 2 the walk is 2, 1, 0, 3; from 0 it is 0, 3, 2, 1.
    const Case cases[] = {
        {2, {true, true, false, true}, 1}, {2, {true, false, false, true}, 0}, {2, {false, false, false, true}, 3},
        {0, {false, true, true, true}, 3}, {0, {false, true, true, false}, 2}, {0, {false, true, false, false}, 1},
        {2, {true, true, true, true}, 2},
    };
    for (const auto& c : cases) {
        TempFolder f;
        engine::Platform::SetDataFolder(f.path());
        engine::Preferences::Instance().SetInt(DataSaver::LastSaveIndexKey, c.lastIndex);
        for (int i = 0; i < 4; ++i) {
            const auto name = DataSaver::saveNames[static_cast<size_t>(i)];
            if (c.valid[static_cast<size_t>(i)]) WriteSave(f.path(), name, 100.f + i);
            else WriteText(f.path() / name, i % 2 ? "{ not json" : R"({"tables": {"Other": {}}})");
        }
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        EXPECT_FLOAT_EQ(saver->GetDollars(), 100.f + c.expectedLoaded) << "from " << c.lastIndex;
        // The next save goes after the file loaded, so it replaces the oldest copy.
        EXPECT_EQ(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey), c.expectedLoaded);
    }
}

TEST_F(DataSaverTest, TheNewestFileLoadsWhateverTheIndexAndTheClockSay) {
    const auto t0 = engine::DateTime::FromParts(2026, 10, 25, 2, 30, 0);
    struct Case {
        const char* why;
        int lastIndex;
        std::array<int64_t, 4> counters;  // 0: written before the counter existed
        std::array<double, 4> secondsAfterT0;
        int expectedLoaded;
    };
    const Case cases[] = {
        // The index was moved but the kill came before its file was written.
        {"index ahead of the files", 3, {5, 6, 7, 4}, {0, 10, 20, -30}, 2},
        // A file written after the index: the kill came before the index moved.
        {"file ahead of the index", 1, {5, 6, 7, 4}, {0, 10, 20, -30}, 2},
        // Summer time ended between two saves: the newer save carries an earlier time.
        {"the clock went back", 0, {8, 9, 10, 11}, {0, 10, 20, -3600}, 3},
        // Saves from before the counter are ordered by their time.
        {"older files by time", 0, {0, 0, 0, 0}, {5, 40, 30, 10}, 1},
        // Any file with a counter is newer than every file without one.
        {"counter beats time", 0, {0, 1, 0, 0}, {500, 10, 400, 300}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder f;
        engine::Platform::SetDataFolder(f.path());
        engine::Preferences::Instance().SetInt(DataSaver::LastSaveIndexKey, c.lastIndex);
        for (int i = 0; i < 4; ++i)
            WriteSave(f.path(), DataSaver::saveNames[static_cast<size_t>(i)], 100.f + i,
                      t0.AddSeconds(c.secondsAfterT0[static_cast<size_t>(i)]), c.counters[static_cast<size_t>(i)]);
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        EXPECT_FLOAT_EQ(saver->GetDollars(), 100.f + c.expectedLoaded);
        // The next save carries a higher counter than any file on disk and replaces the
        // oldest copy, the one after the file loaded.
        EXPECT_GT(saver->NextSaveCounter(), *std::max_element(c.counters.begin(), c.counters.end()));
        saver->SaveData();
        const auto next = DataSaver::saveNames[static_cast<size_t>((c.expectedLoaded + 1) % 4)];
        engine::SaveDocument written;
        written.SetFolder(f.path());
        written.SetFileName(next);
        ASSERT_TRUE(written.LoadFile());
        EXPECT_FLOAT_EQ(*written.Get<float>("PlayerData", "Player", "Dollars"), 100.f + c.expectedLoaded);
    }
}

TEST_F(DataSaverTest, WhenNoFileReadsTheyAreMovedAsideBeforeTheInitialSave) {
    std::vector<fs::path> sets;
    for (int launch = 0; launch < 5; ++launch) {
        for (int i = 0; i < 4; ++i)
            WriteText(folder.path() / DataSaver::saveNames[static_cast<size_t>(i)],
                      "{ damaged " + std::to_string(launch));
        engine::Log::SetConsole(false);
        engine::LogCapture log;
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        ASSERT_TRUE(saver->IsDataLoaded());
        EXPECT_TRUE(log.Contains("the files were moved to"));
        // The initial save is in "save"; the damaged copies are kept whole elsewhere.
        EXPECT_EQ(saver->GetDayNumber(), 1);
        for (int i = 1; i < 4; ++i)
            EXPECT_FALSE(fs::exists(folder.path() / DataSaver::saveNames[static_cast<size_t>(i)]));
        engine::Clock::Set(nullptr);
    }
    for (const auto& e : fs::directory_iterator(folder.path() / DataSaver::DamagedFolder)) sets.push_back(e.path());
    // Only the newest few sets are kept, each with the four files as they were.
    ASSERT_EQ(sets.size(), static_cast<size_t>(DataSaver::KeptDamagedSets));
    for (const auto& set : sets) EXPECT_TRUE(fs::exists(set / "save_3"));
}

TEST_F(DataSaverTest, LoadedValuesAreHeldToTheirRange) {
    WriteText(folder.path() / "save",
              R"({"tables": {"PlayerData": {"Player": {"Dollars": {"float": -5}, "Premium": {"int": -3},)"
              R"( "Checkouts": {"int": -1}, "StoreLevel": {"int": 2147483647}, "DayNumber": {"int": -2},)"
              R"( "DayTime": {"float": 1e30}, "ProductPrices": {"map": {"7": "-2.5"}}}}}})");
    auto* saver = MakeSaver();
    saver->LoadData(false);
    EXPECT_EQ(saver->GetDollars(), 0.f);
    EXPECT_EQ(saver->GetPremium(), 0);
    EXPECT_EQ(saver->GetCheckouts(), 0);
    EXPECT_EQ(saver->GetDayNumber(), 0);
    EXPECT_EQ(saver->GetDayTime(), DataSaver::MaxDayTime);
    EXPECT_EQ(saver->GetProductPrice(7), 0.f);  // reads like no price: the unit price applies
    // Changes keep them in range too.
    saver->IncreasePremium(-10);
    EXPECT_EQ(saver->GetPremium(), 0);
    saver->IncreasePremium(std::numeric_limits<int>::max());
    saver->IncreasePremium(5);
    EXPECT_EQ(saver->GetPremium(), std::numeric_limits<int>::max());
    saver->IncreaseStoreLevel();
    EXPECT_EQ(saver->GetStoreLevel(), std::numeric_limits<int>::max());
    saver->IncreaseDollars(std::numeric_limits<float>::quiet_NaN());
    saver->SetDayTime(std::numeric_limits<float>::quiet_NaN());
    saver->SetProductPrice(7, -1.f);
    EXPECT_EQ(saver->GetDollars(), 0.f);
    EXPECT_EQ(saver->GetDayTime(), DataSaver::MaxDayTime);
    EXPECT_EQ(saver->GetProductPrice(7), 0.f);
}

TEST_F(DataSaverTest, AFileWithAValueThatIsNoNumberIsPassedOver) {
    WriteSave(folder.path(), "save", 42.f);
    for (const char* bad : {R"("NaN")", R"("Infinity")", "1e39"}) {
        SCOPED_TRACE(bad);
        WriteText(
            folder.path() / "save_1",
            std::string(R"({"tables": {"PlayerData": {"Player": {"Dollars": {"float": )") + bad +
                R"(}, "Premium": {"int": 0}, "Checkouts": {"int": 0}, "StoreLevel": {"int": 0}, "DayNumber": {"int": 0}}}}})");
        engine::Preferences::Instance().SetInt(DataSaver::LastSaveIndexKey, 1);
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        EXPECT_FLOAT_EQ(saver->GetDollars(), 42.f);
    }
}

TEST_F(DataSaverTest, SavesAskedForInOneFrameAreWrittenOnceAtItsEnd) {
    auto* saver = MakeSaver();
    saver->LoadData(false);
    const int before = saver->DiskSaves();
    scene->CreateGameObject("Seller")->AddComponent<Seller>()->saver = saver;
    scene->Tick(1.f / 60);
    EXPECT_EQ(saver->DiskSaves(), before + 1);
    EXPECT_FALSE(saver->HasPendingSave());
    // The file is written off the frame; the rotation moves once it is on disk.
    saver->WaitForSaveWriter();
    engine::MainThread::Drain();
    engine::SaveDocument written;
    written.SetFolder(folder.path());
    written.SetFileName(
        DataSaver::saveNames[static_cast<size_t>(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey))]);
    ASSERT_TRUE(written.LoadFile());
    EXPECT_EQ(*written.Get<int>("PlayerData", "Player", "Checkouts"), 1);
    // Outside a frame (a test, a focus notice) a save is written at once.
    saver->IncreaseCheckouts();
    EXPECT_EQ(saver->DiskSaves(), before + 2);
}

// The frame's save is written by the save writer's thread: the rotation moves on once its
// report comes back, an exit save after it keeps the order of the files, and a scene torn
// down at once still leaves the frame's save on disk.
TEST_F(DataSaverTest, AFramesSaveIsWrittenOffTheFrameAndNothingOfItIsLost) {
    auto Checkouts = [this](const std::string& name) {
        engine::SaveDocument doc;
        doc.SetFolder(folder.path());
        doc.SetFileName(name);
        const int* n = doc.LoadFile() ? doc.Get<int>("PlayerData", "Player", "Checkouts") : nullptr;
        return n ? *n : -1;
    };
    auto ReadLatest = [&Checkouts]() {
        return Checkouts(DataSaver::saveNames[static_cast<size_t>(
            engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey))]);
    };
    auto* saver = MakeSaver();
    saver->LoadData(false);
    const int index = engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey);
    scene->CreateGameObject("Seller")->AddComponent<Seller>()->saver = saver;
    scene->Tick(1.f / 60);
    saver->WaitForSaveWriter();
    EXPECT_EQ(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey), index)
        << "the rotation waits for the report of the write";
    engine::MainThread::Drain();
    EXPECT_EQ(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey), (index + 1) % 4);
    EXPECT_EQ(ReadLatest(), 1);

    // A frame's save still on its way, then the exit save: the exit's is the newest.
    scene->CreateGameObject("Seller2")->AddComponent<Seller>()->saver = saver;
    scene->Tick(1.f / 60);
    saver->IncreaseCheckouts();
    saver->SaveDataNow();
    engine::MainThread::Drain();
    EXPECT_EQ(ReadLatest(), 3) << "the exit save is the newest";

    // The scene goes straight after a frame that saved.
    scene->CreateGameObject("Seller3")->AddComponent<Seller>()->saver = saver;
    scene->Tick(1.f / 60);
    scene.reset();
    engine::MainThread::Drain();
    int best = -1;
    for (const auto& name : DataSaver::saveNames) best = std::max(best, Checkouts(name));
    EXPECT_EQ(best, 4) << "the last frame's save reached the disk";
}

// A frame's save pays for one durable write, its own file: the index of the copy written
// last moves in memory, and reaches the preferences file at pause (and at the exit save),
// never on the frame. The load does not need it: it believes the copies' counters.
TEST_F(DataSaverTest, TheRotationsIndexReachesThePreferencesFileAtPauseNotWithEverySave) {
    auto IndexOnDisk = [this]() -> int {
        std::ifstream in(folder.path() / engine::Preferences::FileName);
        const auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.contains("values") || !j["values"].contains(DataSaver::LastSaveIndexKey)) return -1;
        return j["values"][DataSaver::LastSaveIndexKey].value("int", -1);
    };
    auto* saver = MakeSaver();
    saver->LoadData(false);
    const int loaded = engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey);
    const int before = IndexOnDisk();
    for (int sale = 1; sale <= 2; ++sale) {
        scene->CreateGameObject("Seller" + std::to_string(sale))->AddComponent<Seller>()->saver = saver;
        scene->Tick(1.f / 60);
        saver->WaitForSaveWriter();
        engine::MainThread::Drain();
    }
    EXPECT_EQ(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey), (loaded + 2) % 4);
    EXPECT_EQ(IndexOnDisk(), before) << "no frame wrote the preferences";
    engine::Platform::SendApplicationFocus(false);
    EXPECT_EQ(IndexOnDisk(), (loaded + 2) % 4);
    engine::Platform::SendApplicationFocus(true);
    // The exit save writes it with its own file.
    saver->IncreaseCheckouts();
    EXPECT_EQ(IndexOnDisk(), (loaded + 3) % 4);
}

// A copy that lacks one of the five values every save holds (or holds it as another kind)
// is passed over for the copy before it, which still has the player's money; a value
// outside those five that a copy lacks is added with its default, as for a save written
// before the value existed.
TEST_F(DataSaverTest, ACopyWithoutARequiredValueGivesWayToThePreviousOne) {
    const auto t0 = engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0);
    for (const char* missing : {"Dollars", "Premium", "Checkouts", "StoreLevel", "DayNumber", "Player"}) {
        SCOPED_TRACE(missing);
        TempFolder f;
        engine::Platform::SetDataFolder(f.path());
        WriteSave(f.path(), "save", 7.5f, t0, 1);
        // The newer copy, damaged.
        engine::SaveDocument newer;
        newer.SetFolder(f.path());
        newer.SetFileName("save_1");
        const std::string entry = std::string(missing) == "Player" ? "Other" : "Player";
        for (const auto& [name, value] :
             {std::pair{"Premium", 1}, {"Checkouts", 0}, {"StoreLevel", 0}, {"DayNumber", 1}})
            if (std::string(missing) != name) newer.Add("PlayerData", entry, name, value);
        if (std::string(missing) != "Dollars") newer.Add("PlayerData", entry, "Dollars", 99.f);
        newer.Add("PlayerData", entry, "SAVE_INFO", game::SaveInfoDatabox(t0.AddSeconds(60), "", 2));
        ASSERT_TRUE(newer.SaveFile());
        engine::Preferences::Instance().SetInt(DataSaver::LastSaveIndexKey, 1);
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        EXPECT_FLOAT_EQ(saver->GetDollars(), 7.5f);
        EXPECT_EQ(saver->Files().loadTryIndex, 0);
    }
    // Values outside the five are added when first read.
    WriteSave(folder.path(), "save", 3.f);
    auto* saver = MakeSaver();
    saver->LoadData(false);
    EXPECT_EQ(saver->GetTutorialStep(), 0);
    EXPECT_TRUE(saver->data.HasValue("PlayerData", "Player", "TutorialStep"));
}

TEST_F(DataSaverTest, CloudCopyWinsUnlessLocalIsStrictlyNewerAndMustBeValid) {
    const auto t0 = engine::DateTime::FromParts(2026, 5, 1, 12, 0, 0);
    struct Case {
        engine::DateTime local, cloud;
        bool cloudValid;
        float expected;
    };
    const Case cases[] = {
        {t0.AddSeconds(1), t0, true, 10.f},  // local one second later stays
        {t0, t0, true, 20.f},                // equal times: the cloud copy
        {t0, t0.AddSeconds(5), true, 20.f},
        {t0, t0.AddSeconds(5), false, 10.f},  // an invalid cloud copy never wins
    };
    for (const auto& c : cases) {
        TempFolder f;
        engine::Platform::SetDataFolder(f.path());
        engine::Preferences::Instance().DeleteAll();
        WriteSave(f.path(), "save", 10.f, c.local);
        TempFolder cloudFolder;
        {
            engine::SaveDocument cloudDoc;
            cloudDoc.Add("PlayerData", c.cloudValid ? "Player" : "Nobody", "Dollars", 20.f);
            for (const char* n : {"Premium", "Checkouts", "StoreLevel", "DayNumber"})
                cloudDoc.Add("PlayerData", c.cloudValid ? "Player" : "Nobody", n, 0);
            cloudDoc.Add("PlayerData", c.cloudValid ? "Player" : "Nobody", "SAVE_INFO",
                         game::SaveInfoDatabox(c.cloud, "u"));
            auto& cloud = engine::CloudStore::Instance();
            cloud.ResetLocal();
            cloud.SetBehaviour(engine::CloudStore::Behaviour::Normal);
            cloud.SetFolder(cloudFolder.path());
            cloud.SetString(DataSaver::CloudSaveKey, cloudDoc.ToJson());
        }
        engine::Platform::SetInternetReachability(engine::NetworkReachability::ViaLocalArea);
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->useCloudSave = true;
        saver->e_OnCloudSaveInitialized.Add([saver](bool) { saver->LoadData(false); });
        saver->StartLoad();
        for (int i = 0; i < 200 && !saver->IsDataLoaded(); ++i) {
            s.Tick(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(saver->IsDataLoaded());
        EXPECT_FLOAT_EQ(saver->GetDollars(), c.expected);
        engine::CloudStore::Instance().SetFolder({});
        engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
}

TEST_F(DataSaverTest, UnansweredCloudSynchronisationIsBounded) {
    TempFolder cloudFolder;
    auto& cloud = engine::CloudStore::Instance();
    cloud.ResetLocal();
    cloud.SetFolder(cloudFolder.path());
    cloud.SetBehaviour(engine::CloudStore::Behaviour::NeverAnswer);
    engine::Platform::SetInternetReachability(engine::NetworkReachability::ViaLocalArea);
    auto* saver = MakeSaver(true);
    saver->cloudSyncTimeout = 1.f;
    Load(saver);
    for (int i = 0; i < 50; ++i) scene->Tick(0.05f);
    EXPECT_TRUE(saver->IsDataLoaded());
    cloud.SetBehaviour(engine::CloudStore::Behaviour::Normal);
    cloud.SetFolder({});
}

TEST_F(DataSaverTest, DirtyMarksAreBatchedByTheTimedSave) {
    auto* saver = MakeSaver();
    Load(saver);
    engine::LogCapture log;
    scene->Tick(0.5f);
    for (int i = 0; i < 20; ++i) {
        saver->needSave = true;
        scene->Tick(1.f);  // 20.5 s of play
    }
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 0);
    for (int i = 0; i < 10; ++i) scene->Tick(1.f);  // past 30 s
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 1);
    // A forced save writes at once but does not restart the 30 s.
    saver->IncreaseCheckouts();
    EXPECT_EQ(log.Count("DATA SAVER : SAVE DATA"), 2);
}

TEST_F(DataSaverTest, PricesUseAStrictDecimalGrammar) {
    auto* saver = MakeSaver();
    Load(saver);
    saver->SetProductPrice(7, 1.5f);
    EXPECT_EQ(saver->data.Get<engine::SaveTextMap>("PlayerData", "Player", "ProductPrices")->at("7"), "1.5");
    EXPECT_FLOAT_EQ(saver->GetProductPrice(7), 1.5f);
    EXPECT_FLOAT_EQ(saver->GetProductPrice(8), 0.f);
    const std::pair<const char*, float> texts[] = {{"2.99", 2.99f},  {" 3 ", 3.f}, {"2,99", 0.f},
                                                   {"1,000.5", 0.f}, {"abc", 0.f}, {"1e2", 100.f}};
    for (auto [text, value] : texts) {
        (*saver->data.Get<engine::SaveTextMap>("PlayerData", "Player", "ProductPrices"))["9"] = text;
        EXPECT_FLOAT_EQ(saver->GetProductPrice(9), value) << text;
    }
}

TEST_F(DataSaverTest, MoneyNeverGoesBelowZeroAndIsWrittenAtOnce) {
    auto* saver = MakeSaver();
    Load(saver);
    saver->DecreaseDollars(saver->GetDollars() + 5);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 0.f);
    saver->IncreaseDollars(3);
    saver->IncreaseDollars(-10);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 0.f);
    saver->IncreaseDollars(42);
    // The newest file on disk holds the change.
    engine::SaveDocument doc;
    doc.SetFolder(folder.path());
    doc.SetFileName(
        DataSaver::saveNames[static_cast<size_t>(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey))]);
    ASSERT_TRUE(doc.LoadFile());
    EXPECT_FLOAT_EQ(*doc.Get<float>("PlayerData", "Player", "Dollars"), 42.f);
}

TEST_F(DataSaverTest, KilledWhileSavingNeverLeavesTheGameUnableToLoad) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 200; ++round) {
        TempFolder f;
        engine::Platform::SetDataFolder(f.path());
        engine::Preferences::Instance().Reload();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetConsole(false);
            engine::Scene s;
            auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
            saver->LoadData(false);
            for (int i = 0;; ++i) saver->IncreaseDollars(1.f);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        engine::Preferences::Instance().Reload();
        // Each save adds a dollar, so the newest complete file on disk holds the most.
        float newest = -1;
        for (const auto& name : DataSaver::saveNames) {
            engine::SaveDocument doc;
            doc.SetFolder(f.path());
            doc.SetFileName(name);
            if (!fs::exists(f.path() / name) || !doc.LoadFile()) continue;
            if (const float* d = doc.Get<float>("PlayerData", "Player", "Dollars")) newest = std::max(newest, *d);
        }
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        ASSERT_TRUE(saver->IsDataLoaded()) << "round " << round;
        ASSERT_TRUE(saver->data.HasEntry("PlayerData", "Player")) << "round " << round;
        if (newest >= 0) { ASSERT_EQ(saver->GetDollars(), newest) << "round " << round; }
        // The unfinished temporary file of the killed write is gone.
        for (const auto& e : fs::directory_iterator(f.path()))
            ASSERT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
    }
}
