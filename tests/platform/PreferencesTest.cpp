#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::TempFolder;

TEST(Preferences, ValuesPersistAcrossInstancesAndKeepTheirKind) {
    TempFolder dir;
    const auto file = dir / "preferences.json";
    {
        Preferences prefs(file);
        prefs.SetInt("DataSaver.LastSaveIndexKey", 2);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("whole", 3.f);
        prefs.SetString("_pivra_config_backup", R"({"a": [1, 2]})");
        // Written through at once: a second instance sees the values while the first lives.
        Preferences other(file);
        EXPECT_EQ(other.GetInt("DataSaver.LastSaveIndexKey"), 2);
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("DataSaver.LastSaveIndexKey"), 2);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("whole"), 3.f);
    EXPECT_EQ(prefs.GetInt("whole", -1), -1) << "a float stays a float";
    EXPECT_EQ(prefs.GetString("_pivra_config_backup"), R"({"a": [1, 2]})");
    EXPECT_EQ(prefs.GetString("volume", "none"), "none");
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);

    prefs.SetString("volume", "loud");  // a key takes the kind it is set with
    EXPECT_EQ(prefs.GetString("volume"), "loud");
    EXPECT_EQ(prefs.GetFloat("volume", -1.f), -1.f);
}

TEST(Preferences, DeletionsSurviveAReopen) {
    TempFolder dir;
    const auto file = dir / "preferences.json";
    {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.DeleteKey("b");
    }
    {
        Preferences prefs(file);
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_TRUE(prefs.Save());
}

TEST(Preferences, ABrokenFileStartsEmptyAndIsReplacedByTheNextChange) {
    TempFolder dir;
    const auto file = dir / "preferences.json";
    std::ofstream(file) << R"({"values": {"a": {"int": 1)";
    LogCapture log;
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(log.Contains("starting empty"));
    prefs.SetInt("b", 5);
    EXPECT_EQ(Preferences(file).GetInt("b"), 5);
}

TEST(Preferences, InstanceLivesInTheDataFolder) {
    TempFolder a, b;
    Platform::SetDataFolder(a.path());
    Preferences::Instance().SetInt("k", 1);
    Platform::SetDataFolder(b.path());
    EXPECT_FALSE(Preferences::Instance().HasKey("k"));
    Platform::SetDataFolder(a.path());
    EXPECT_EQ(Preferences::Instance().GetInt("k"), 1);
    EXPECT_TRUE(std::filesystem::exists(a / Preferences::FileName));
    Platform::Reset();
}
