#pragma once
// The state a game test starts from: the clock at 0, the platform as at start-up, every
// file in the given folder and no stored preference, and a quiet console.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"

namespace testing_support {

inline void StartFreshGame(const std::filesystem::path& dataFolder) {
    engine::Time::Reset();
    engine::Platform::Reset();
    engine::Platform::SetDataFolder(dataFolder);
    engine::Preferences::Instance().DeleteAll();
    engine::Log::SetConsole(false);
}

}  // namespace testing_support
