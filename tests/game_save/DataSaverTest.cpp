#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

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
               engine::DateTime saveTime = engine::DateTime::Min()) {
    engine::SaveDocument doc;
    doc.SetFolder(folder);
    doc.SetFileName(name);
    doc.Add("PlayerData", "Player", "Dollars", dollars);
    doc.Add("PlayerData", "Player", "Premium", 1);
    doc.Add("PlayerData", "Player", "Checkouts", 0);
    doc.Add("PlayerData", "Player", "StoreLevel", 0);
    doc.Add("PlayerData", "Player", "DayNumber", 1);
    if (saveTime != engine::DateTime::Min())
        doc.Add("PlayerData", "Player", "SAVE_INFO", game::SaveInfoDatabox(saveTime, ""));
    ASSERT_TRUE(doc.SaveFile());
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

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

TEST_F(DataSaverTest, FallbackWalksOlderFilesInOrder) {
    struct Case {
        int lastIndex;
        std::array<bool, 4> valid;  // by file index
        int expectedLoaded;
    };
    // From 2 the walk is 2, 1, 0, 3; from 0 it is 0, 3, 2, 1.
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
        // Loading never moves the rotation: the next save still follows the last written.
        EXPECT_EQ(engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey), c.lastIndex);
    }
}

TEST_F(DataSaverTest, MissingValueIsAddedAndMissingEntryFailsTheFile) {
    WriteText(folder.path() / "save",
              R"({"tables": {"PlayerData": {"Player": {"Dollars": {"float": 7.5}, "Checkouts": {"int": 2},)"
              R"( "StoreLevel": {"int": 1}, "DayNumber": {"int": 3}}}}})");
    WriteText(folder.path() / "save_1", R"({"tables": {"PlayerData": {"Other": {"Dollars": {"float": 1}}}}})");
    engine::Preferences::Instance().SetInt(DataSaver::LastSaveIndexKey, 1);
    auto* saver = MakeSaver();
    saver->LoadData(false);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 7.5f);
    EXPECT_EQ(saver->GetPremium(), 0);
    EXPECT_TRUE(saver->data.HasValue("PlayerData", "Player", "Premium"));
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
    const std::pair<const char*, float> texts[] = {{"2.99", 2.99f}, {" 3 ", 3.f}, {"2,99", 0.f},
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
    doc.SetFileName(DataSaver::saveNames[static_cast<size_t>(
        engine::Preferences::Instance().GetInt(DataSaver::LastSaveIndexKey))]);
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
        engine::Scene s;
        auto* saver = s.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        ASSERT_TRUE(saver->IsDataLoaded()) << "round " << round;
        ASSERT_TRUE(saver->data.HasEntry("PlayerData", "Player")) << "round " << round;
    }
}
