#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

using testing_support::RunGame;

bool Has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

// A first run without --consent waits at the consent panel like a window does; a
// script that accepts it reaches the welcome screen, and the next run asks no more.
TEST(ConsentRun, FirstHeadlessRunWaitsForTheAnswerAndAScriptGivesIt) {
    testing_support::TempFolder data;
    const std::string common = "--headless --frames 60 --data-dir '" + data.path().string() + "'";
    const auto [waiting, waitOut] = RunGame(common);
    ASSERT_EQ(waiting, 0) << waitOut;
    EXPECT_TRUE(Has(waitOut, "screen GDPRUI\nconsent panel Gdpr1Panel\n")) << waitOut;

    const auto script = data / "accept.jsonl";
    std::ofstream(script) << R"({"frame": 5, "event": "press", "path": "/GDPR/Canvas/Gdpr1Panel/AcceptButton"})"
                          << "\n";
    const auto [accepted, acceptOut] = RunGame(common + " --script '" + script.string() + "'");
    ASSERT_EQ(accepted, 0) << acceptOut;
    EXPECT_TRUE(Has(acceptOut, "pressed /GDPR/Canvas/Gdpr1Panel/AcceptButton at frame 5")) << acceptOut;
    EXPECT_TRUE(Has(acceptOut, "screen WelcomeScreen\n")) << acceptOut;

    const auto [again, againOut] = RunGame(common);
    ASSERT_EQ(again, 0) << againOut;
    EXPECT_FALSE(Has(againOut, "GDPRUI")) << againOut;
    EXPECT_TRUE(Has(againOut, "screen WelcomeScreen\n")) << againOut;
}

}  // namespace
