#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "support/TempFolder.h"
#include "support/NoticeRecorder.h"

using namespace engine;
using testing_support::TempFolder;

namespace {
std::vector<bool> g_focus;

class FocusProbe : public Component {
    ENGINE_COMPONENT(FocusProbe)
protected:
    void OnApplicationFocus(bool hasFocus) override { g_focus.push_back(hasFocus); }
};
}  // namespace
ENGINE_REGISTER_COMPONENT(FocusProbe)

// Each test may change the environment the platform reads; it is put back afterwards.
class PlatformTest : public ::testing::Test {
protected:
    static constexpr const char* Vars[] = {"XDG_DATA_HOME", "HOME", "LC_ALL",
                                           "LC_MESSAGES",   "LANG", "STOREGAME_NETWORK"};
    void SetUp() override {
        for (const char* var : Vars) {
            const char* v = std::getenv(var);
            saved_.emplace_back(var, v ? std::optional<std::string>(v) : std::nullopt);
        }
        for (const char* var : Vars)
            if (std::string_view(var) != "HOME") ::unsetenv(var);
    }
    void TearDown() override {
        for (const auto& [var, v] : saved_) {
            if (v) ::setenv(var.c_str(), v->c_str(), 1);
            else ::unsetenv(var.c_str());
        }
        Platform::Reset();
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PlatformTest, DataFolderComesFromXdgAndIsCreatedWhenFirstAskedFor) {
    TempFolder dir;
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    Platform::Reset();
    EXPECT_EQ(Platform::DefaultDataFolder(), dir / "storegame");
    EXPECT_FALSE(std::filesystem::exists(dir / "storegame"));
    EXPECT_EQ(Platform::DataFolder(), dir / "storegame");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "storegame"));

    Platform::SetDataFolder(dir / "given/deeper");
    EXPECT_EQ(Platform::DataFolder(), dir / "given/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "given/deeper"));

    ::setenv("XDG_DATA_HOME", "relative/not/allowed", 1);  // the XDG rules ignore relative paths
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Platform::DefaultDataFolder(), std::filesystem::path("/home/someone/.local/share/storegame"));
}

TEST_F(PlatformTest, NetworkIsUnreachableUnlessSet) {
    Platform::Reset();
    EXPECT_EQ(Platform::InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(Platform::IsNetworkReachable());
    Platform::SetInternetReachability(NetworkReachability::ViaLocalArea);
    EXPECT_TRUE(Platform::IsNetworkReachable());
    ::setenv("STOREGAME_NETWORK", "carrier", 1);
    Platform::Reset();
    EXPECT_EQ(Platform::InternetReachability(), NetworkReachability::ViaCarrier);
    EXPECT_EQ(Platform::ParseReachability("bogus"), std::nullopt);
}

TEST_F(PlatformTest, LocaleAndCountryComeFromTheEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* locale;
        const char* language;
        const char* country;
    };
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", "de_DE", "de", "DE"}, {"fr_CA.UTF-8@euro", "de_DE.UTF-8", "fr_CA", "fr", "CA"},
        {nullptr, "ar_EG", "ar_EG", "ar", "EG"},       {nullptr, "pl", "pl", "pl", ""},
        {"C.UTF-8", nullptr, "en", "en", ""},          {nullptr, nullptr, "en", "en", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::unsetenv("LANG");
        if (c.lcAll) ::setenv("LC_ALL", c.lcAll, 1);
        if (c.lang) ::setenv("LANG", c.lang, 1);
        Platform::Reset();
        EXPECT_EQ(Platform::Locale(), c.locale);
        EXPECT_EQ(Platform::Language(), c.language);
        EXPECT_EQ(Platform::Country(), c.country);
    }
    Platform::SetLocale("es_MX");
    EXPECT_EQ(Platform::Language(), "es");
    Platform::SetCountry("us");
    EXPECT_EQ(Platform::Country(), "US");
    EXPECT_EQ(Platform::Locale(), "es_US");
}

TEST_F(PlatformTest, QualityLevelIsClampedAndAnnouncesChanges) {
    Platform::Reset();
    Platform::SetQualityNames({"Low", "Default", "High"});
    Platform::SetQualityLevel(1);
    testing_support::NoticeRecorder seen(Platform::QualityLevelChanged());
    Platform::SetQualityLevel(0);
    Platform::SetQualityLevel(0);  // no change, no notice
    Platform::SetQualityLevel(9);
    Platform::SetQualityLevel(-3);
    EXPECT_EQ(seen.values(), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(Platform::QualityNames().at(Platform::QualityLevel()), "Low");
}

TEST_F(PlatformTest, FocusReachesActiveComponentsOfTheCurrentScene) {
    g_focus.clear();
    Scene scene;
    scene.CreateGameObject("A")->AddComponent<FocusProbe>();
    GameObject* hidden = scene.CreateGameObject("B");
    hidden->AddComponent<FocusProbe>();
    hidden->SetActive(false);
    scene.Tick(1.f / 60);
    Platform::SendApplicationFocus(false);
    Platform::SendApplicationFocus(true);
    EXPECT_EQ(g_focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(scene.HasFocus());
}
