/*
 * Runs the real game program as a child process and reads the store report it prints. Three runs
 * share one temporary data folder: the first creates a save, the test then edits that save in its
 * own process to open the store and add two boxes, and the later runs must report what they find
 * there. The order matters, since each run starts from what the step before it left on disk.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "game/save/CardboxDatabox.h"
#include "game/save/DataSaver.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/TempFolder.h"

using game::DataSaver;

namespace {
std::string RunGame(const std::string& args) {
    // The pipe carries standard output only, so standard error is merged into it to catch text
    // printed on either stream.
    const std::string command = std::string(STOREGAME_BINARY) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    // Without a pipe the result is empty, so the searches for report text fail instead of passing
    // unnoticed.
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    ::pclose(pipe);
    return out;
}
}  // namespace

// A save left open with two boxes on the floor, played on by the game program.
TEST(HeadlessStoreReport, TellsWhetherTheStoreIsOpenAndHowManyBoxesLieOnTheFloor) {
    testing_support::TempFolder data;
    const std::string run = "--headless --frames 90 --consent --data-dir " + data.path().string();
    EXPECT_NE(RunGame(run).find("store closed boxes on the floor 0"), std::string::npos);
    {
        // The save as the first run left it, preferences included.
        engine::Platform::Reset();
        engine::Platform::SetDataFolder(data.path());
        // Reloaded only after the data folder has been switched, so the preferences come from the
        // temporary folder and not from what this process held before.
        engine::Preferences::Instance().Reload();
        engine::Log::SetConsole(false);
        engine::Scene scene;
        auto* saver = scene.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        saver->LoadData(false);
        saver->SetShopOpen(true);
        auto& d = saver->data;
        d.RemoveEntry(DataSaver::cardboxesTable, DataSaver::cardboxesTable);
        d.Add(DataSaver::cardboxesTable, DataSaver::cardboxesTable, DataSaver::cardboxNumber, 2);
        for (int i = 0; i < 2; ++i)
            d.Add(DataSaver::cardboxesTable, DataSaver::cardboxesTable, DataSaver::cardboxKEy + std::to_string(i),
                  game::CardboxDatabox(game::ProductType::StoreProduct, 1 + i, 6, {-2.f + i, 0.2f, 2.4f}, {}));
        saver->SaveData();
        // The next run is a separate process and sees only what is on disk, so the preferences are
        // written out as well as the save data.
        engine::Preferences::Instance().Save();
        engine::Log::SetConsole(true);
    }
    const std::string out = RunGame(run);
    EXPECT_NE(out.find("store open boxes on the floor 2"), std::string::npos) << out.substr(out.size() - 400);

    // The end of the day closes the store; a new day begins closed.
    const auto script = data / "day.script";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the game starts. It holds one JSON event per line, and the welcome
    // screen is confirmed one frame before the day is ended.
    std::ofstream(script) << R"({"frame": 5, "event": "press", "path": "/UI/Canvas/WelcomeScreen/ConfirmButton"})"
                          << "\n"
                          << R"({"frame": 6, "event": "press", "path": "/UI/Canvas/ActionsScreen/EndDayButton"})"
                          << "\n";
    const std::string day = RunGame("--headless --consent --seconds 5 --time-multiplier 12000 --data-dir " +
                                    data.path().string() + " --script " + script.string());
    EXPECT_NE(day.find("pressed /UI/Canvas/ActionsScreen/EndDayButton"), std::string::npos);
    // The save was left open, so a closed store here comes from the day's end, and the count of 2
    // shows that the boxes survive it.
    EXPECT_NE(day.find("store closed boxes on the floor 2"), std::string::npos) << day.substr(day.size() - 400);
}
