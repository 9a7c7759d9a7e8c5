#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

// Every input that once made a file reader end the program, by reader: each must now be
// read (or refused) with the program still running.
TEST(FuzzRegressions, EveryInputThatOnceCrashedAReaderIsHandled) {
    const fs::path root = STOREGAME_FUZZ_REGRESSIONS;
    int inputs = 0;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        const auto target = fuzz::Find(folder.path().filename().string());
        ASSERT_NE(target, nullptr) << "no reader named " << folder.path().filename();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            SCOPED_TRACE(file.path().string());
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
    // The readers worked in a data folder of their own; leave the platform as found.
    engine::Platform::Reset();
    engine::Time::Reset();
    engine::Preferences::Instance().DeleteAll();
}
