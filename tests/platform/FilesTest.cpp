#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::TempFolder;

namespace {
int FilesIn(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}
}  // namespace

TEST(WriteFileAtomic, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const auto file = dir / "save";
    ASSERT_TRUE(WriteFileAtomic(file, "first"));
    ASSERT_TRUE(WriteFileAtomic(file, "second, longer"));
    ASSERT_TRUE(WriteFileAtomic(file, "3"));
    EXPECT_EQ(ReadFileText(file), "3");
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(WriteFileAtomic, ReportsAFolderThatDoesNotExist) {
    TempFolder dir;
    std::error_code ec;
    EXPECT_FALSE(WriteFileAtomic(dir / "missing/save", "x", &ec));
    EXPECT_TRUE(ec);
    EXPECT_EQ(FilesIn(dir.path()), 0);
}

TEST(WriteFileAtomic, FailsWithoutTouchingTheTargetWhenTheFolderIsReadOnly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder dir;
    const auto file = dir / "save";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::error_code ec;
    EXPECT_FALSE(WriteFileAtomic(file, "new", &ec));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFileText(file), "old");
}
