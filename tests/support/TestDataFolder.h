#pragma once
// Included by one source file of a test program: preferences (the stored language) and anything else of the data folder go to a fresh
// folder for this test program, and the device speaks English, so results do not depend
// on the machine.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/TempFolder.h"

namespace {
class TestDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        engine::Platform::SetDataFolder(folder_.path());
        engine::Platform::SetLocale("en_US");
    }

private:
    testing_support::TempFolder folder_;
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new TestDataFolder);
}  // namespace
