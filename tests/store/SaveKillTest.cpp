// A save interrupted by killing the process at any instant must leave a file that loads and
// holds one complete version: the old one or the new one.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/SaveDocument.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

// Each version differs in size as well as content, so a torn write could not pass for one.
SaveDocument Version(const std::filesystem::path& folder, int v) {
    SaveDocument doc;
    doc.SetFolder(folder);
    doc.Add("PlayerData", "Player", "Version", v);
    doc.Add("PlayerData", "Player", "Dollars", static_cast<float>(v) * 0.25f);
    SaveIntList list;
    for (int i = 0; i < (v * 37) % 3000; ++i) list.push_back(i * v);
    doc.Add("PlayerData", "Player", "Licenses", list);
    doc.Add("Shelves", "Shelves", "Payload", std::string(static_cast<size_t>((v * 7919) % 200000), char('a' + v % 26)));
    return doc;
}

// Tells the parent through the pipe once the first version is down, so every kill lands
// inside the loop however slowly the machine starts the child.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int readyFd) {
    for (int v = 1;; ++v) {
        if (!Version(folder, v).SaveFile()) ::_exit(3);
        if (v == 1) {
            const char byte = 1;
            if (::write(readyFd, &byte, 1) != 1) ::_exit(4);
            ::close(readyFd);
        }
    }
}

bool WaitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) == 1;
}

}  // namespace

TEST(SaveKill, AWriterKilledAtAnyMomentLeavesACompleteVersion) {
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 30000);

    int roundsPastTheFirstWrite = 0;
    constexpr int Rounds = 40;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder dir;
        ASSERT_TRUE(Version(dir.path(), 0).SaveFile());

        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            WriteForever(dir.path(), ready[1]);
        }
        ::close(ready[1]);
        const bool started = WaitReadable(ready[0], 20000);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
        ASSERT_TRUE(started) << "the writer never wrote its first version";

        SaveDocument loaded;
        loaded.SetFolder(dir.path());
        ASSERT_TRUE(loaded.LoadFile()) << loaded.ErrorMessage();
        const int* v = loaded.Get<int>("PlayerData", "Player", "Version");
        ASSERT_NE(v, nullptr);
        ASSERT_GE(*v, 1);
        EXPECT_EQ(loaded.ToJson(), Version(dir.path(), *v).ToJson()) << "version " << *v << " is not whole";
        if (*v > 1) ++roundsPastTheFirstWrite;
    }
    // Most kills should find the writer well into its loop, or the test shows little.
    EXPECT_GT(roundsPastTheFirstWrite, Rounds / 4);
}
