/*
 * Puts a small shell script in the place of the program that opens addresses, and checks what
 * UrlOpener hands to it. The script writes its arguments to a file in the test's own folder, and
 * the test polls for that file because the opener runs as a separate process. Addresses of other
 * kinds, and an opener that does not exist, must make Open return false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TempFolder.h"

using testing_support::TempFolder;
#include "engine/core/Log.h"
#include "engine/net/UrlOpener.h"

using namespace engine;
using namespace engine::net;
using namespace std::chrono_literals;

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A stand-in opener that writes how many arguments it got, then each on a line.
        opener = folder.path() / "opener.sh";
        args = folder.path() / "args.txt";
        // The script writes to a .tmp file and renames it last, so args.txt is complete as soon as
        // it exists; WaitForArgs depends on that.
        std::ofstream(opener) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                              << args.string() << ".tmp' && mv '" << args.string() << ".tmp' '" << args.string()
                              << "'\n";
        // A new file is not executable. The stream above is closed by now, which matters because
        // Linux refuses to run a file that is open for writing.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        UrlOpener::SetOpener(opener.string());
    }
    void TearDown() override { UrlOpener::SetOpener("xdg-open"); }

    std::string WaitForArgs() {
        // Waits up to 500 * 10 ms = 5 s.
        for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i) std::this_thread::sleep_for(10ms);
        std::ifstream in(args);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempFolder folder;
    std::filesystem::path opener, args;
};

TEST_F(UrlOpenerTest, TheAddressReachesTheOpenerAsOneUntouchedArgument) {
    const std::string marker = (folder.path() / "pwned").string();
    const std::string url = "https://example.com/a b?x=1&y=$(touch " + marker + ");touch " + marker + "|`id`'\"";
    ASSERT_TRUE(UrlOpener::Open(url));
    // The leading 1 is the argument count: the space did not split the address. Had a shell read
    // it, touch would have created the marker.
    EXPECT_EQ(WaitForArgs(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerTest, OtherSchemesAndAMissingOpenerAreRefused) {
    LogCapture log;
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(UrlOpener::Open(url));
    }
    EXPECT_EQ(log.Count("Open URL refused"), 4);
    UrlOpener::SetOpener((folder.path() / "no-such-opener").string());
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    // Leaves a script started by mistake the time to write its file.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(std::filesystem::exists(args));
}

}  // namespace
