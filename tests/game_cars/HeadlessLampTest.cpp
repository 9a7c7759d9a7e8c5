// The help lamp as a headless run reports it: lit by the vehicle buyer's coming, dark once
// the sold vehicle's buyer has gone; the script taps the buyer and accepts the offer as a
// player does.
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace {

TEST(HeadlessLamp, TheLampBlinksWhileTheBuyerIsInAndGoesOffOnceTheSoldVehiclesBuyerLeaves) {
    testing_support::TempFolder folder;
    const auto script = folder / "lamp.script";
    std::ofstream(script) << R"({"frame": 0, "event": "wait", "value": "lamp", "is": "blinking", "within": 600})"
                          << "\n"
                          << R"({"frame": 614, "event": "down", "finger": 1, "x": 640, "y": 360})"
                          << "\n"
                          << R"({"frame": 616, "event": "up", "finger": 1, "x": 640, "y": 360})"
                          << "\n"
                          << R"({"frame": 617, "event": "press", "path": "/UI/Canvas/NegotiationsScreen/AcceptButton"})"
                          << "\n"
                          << R"({"frame": 618, "event": "wait", "value": "lamp", "is": "off", "within": 1200})"
                          << "\n"
                          << R"({"frame": 0, "event": "quit"})"
                          << "\n";
    const auto [status, out] =
        testing_support::RunGame("--headless --consent --seed 3 --stage vehicles --data-dir '" +
                                 (folder / "run").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("waited for lamp blinking"), std::string::npos) << out;
    EXPECT_NE(out.find("waited for lamp off"), std::string::npos) << out;
    EXPECT_NE(out.find("vehicles sold 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("lamp off\n"), std::string::npos) << out;
    EXPECT_NE(out.find("customers in the store 0 "), std::string::npos) << "off once the buyer went\n" << out;
}

}  // namespace
