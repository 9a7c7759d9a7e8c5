/*
 * Gives SDK tests simulated time and a way to read back what the services wrote. Frames and RunFor
 * tick the scene, and Lines and EventNames parse a file from the data folder. Derived fixtures
 * that override SetUp must call this one first, because it resets Sdk.
 */
#pragma once
// A scene to run frames in, a fresh SDK data folder and fresh local SDKs per test.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/time/Time.h"
#include "support/TempFolder.h"

using testing_support::TempFolder;

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::sdk::Sdk::Reset();
        // Clears work queued by an earlier test, which would otherwise run in this test's frames.
        engine::MainThread::Drain();
        engine::Time::Reset();
        engine::sdk::SdkEnvironment::SetDataFolder(folder.path() / "data");
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the SDKs are reset and the folder
        // setting cleared while the folder object still exists.
        engine::sdk::Sdk::Reset();
        engine::sdk::SdkEnvironment::SetDataFolder({});
    }

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }
    // Adding 0.5 rounds to the nearest frame count. Without it, a quotient just below 60 would be
    // cut to 59 frames.
    void RunFor(float seconds, float dt = 0.1f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    // Every line of a JSON-lines file, parsed; a line that is not JSON fails the test.
    std::vector<nlohmann::json> Lines(const std::string& fileName) const {
        std::vector<nlohmann::json> lines;
        // A file that does not exist gives an empty list, since the first getline fails.
        std::ifstream in(folder.path() / "data" / fileName);
        for (std::string line; std::getline(in, line);) {
            // The last argument makes a bad line come back as a discarded value instead of an
            // exception. It is still added, so positions in the list match lines in the file.
            auto j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            lines.push_back(std::move(j));
        }
        return lines;
    }
    std::vector<std::string> EventNames(const std::string& fileName) const {
        std::vector<std::string> names;
        for (const auto& l : Lines(fileName)) names.push_back(l.at("event").get<std::string>());
        return names;
    }

    TempFolder folder;
    engine::Scene scene;
};
