// A shelf rack bought and placed as a player does it, headless in the game's own store:
// walk to the computer and order the rack from the furniture tab, take its box on the
// delivery mat and open it, turn round with the rack floating ahead, walk it to the back
// wall and place it there. The next start finds it where it was put, and only once.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempFolder.h"

using nlohmann::json;

namespace {

std::string Key(int frame, const char* key, bool down) {
    return json{{"frame", frame}, {"event", "key"}, {"key", key}, {"down", down}}.dump() + "\n";
}
std::string Finger(int frame, const char* event, int x, int y) {
    return json{{"frame", frame}, {"event", event}, {"finger", 1}, {"x", x}, {"y", y}}.dump() + "\n";
}
std::string Press(int frame, const std::string& path) {
    return json{{"frame", frame}, {"event", "press"}, {"path", path}}.dump() + "\n";
}
// A drag on the right of the screen turns the view: up or down, or round.
std::string Drag(int frame, int fromX, int fromY, int toX, int toY, int steps) {
    std::string s = Finger(frame, "down", fromX, fromY);
    for (int i = 1; i <= steps; ++i)
        s += Finger(frame + 2 * i, "move", fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    return s + Finger(frame + 2 * steps + 2, "up", toX, toY);
}
std::string Tap(int frame) { return Finger(frame, "down", 640, 360) + Finger(frame + 2, "up", 640, 360); }

std::string PlayerScript() {
    const std::string shop = "/UI/Canvas/ShopScreen/Content/";
    const std::string action = "/UI/Canvas/ActionsScreen/ActionContainer/ActionButton";
    std::string s = Press(5, "/UI/Canvas/WelcomeScreen/ConfirmButton") +
                    Drag(7, 1000, 360, 1000, 364, 2);  // the controls introduction waits for a first look around
    // To the computer desk, looking down at the screen, and a tap on it.
    s += Key(10, "w", true) + Key(155, "w", false) + Key(156, "a", true) + Key(248, "a", false) + Key(250, "w", true) +
         Key(279, "w", false) + Drag(282, 1000, 400, 1000, 360, 2) + Tap(292);
    // One shelf rack from the furniture tab.
    s += Press(300, shop + "Tabs/TabFurniture") +
         Press(302, shop + "Pages/Furniture/Scroll/Content/Entries/Shelf/Add") + Press(304, shop + "Cart/Buy");
    // Back to the delivery mat, looking down at where the box lands; it is there well before
    // the tap, which picks it up, and the first action opens it.
    s += Key(320, "s", true) + Key(362, "s", false) + Key(364, "d", true) + Key(402, "d", false) +
         Drag(404, 1000, 400, 1000, 350, 2) + Tap(960) + Press(980, action + "0");
    // The rack floats ahead: turn round to face the back wall and walk it there, stopping
    // with its back a few centimetres off the wall. Placing waits for the place button,
    // offered only where the rack may stand.
    s += Drag(1020, 660, 360, 993, 360, 8) + Key(1050, "w", true) + Key(1172, "w", false);
    return s + Press(1182, action + "2");
}

struct Placed {
    int type, slot;
    float x, y, z, yaw;
};
std::vector<Placed> Cupboards(const std::string& out) {
    static const std::regex line(R"(cupboard (\d+) slot (-?\d+) at (\S+) (\S+) (\S+) turned (\S+))");
    std::vector<Placed> found;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        found.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stof((*it)[3]), std::stof((*it)[4]),
                         std::stof((*it)[5]), std::stof((*it)[6])});
    return found;
}
std::string Tail(const std::string& out) { return out.substr(out.size() > 1500 ? out.size() - 1500 : 0); }

TEST(ShelfRun, AShelfBoughtOpenedAndPlacedAgainstTheWallStandsThereAfterARestart) {
    testing_support::TempFolder folder;
    const std::string script = (folder.path() / "shelf.jsonl").string();
    std::ofstream(script) << PlayerScript();
    const std::string data = " --data-dir " + (folder.path() / "data").string();
    const auto [status, out] =
        testing_support::RunGame("--headless --consent --seed 5 --frames 1240 --script " + script + data);
    ASSERT_EQ(status, 0) << "every press of the script was done\n" << Tail(out);
    EXPECT_NE(out.find("boxes on the floor 0"), std::string::npos) << "the emptied box is gone\n" << Tail(out);
    const auto placed = Cupboards(out);
    // The new game's rack and fridge, then the new rack in the next slot.
    ASSERT_EQ(placed.size(), 3u) << Tail(out);
    const Placed rack = placed.back();
    EXPECT_EQ(rack.type, 200);
    EXPECT_EQ(rack.slot, 2);
    EXPECT_NEAR(rack.z, -5.7f, 0.06f) << "against the back wall, whose face is at -6";
    EXPECT_NEAR(rack.y, 0.f, 0.01f) << "on the floor";
    EXPECT_NEAR(rack.yaw, 0.f, 0.5f) << "square to the room, facing it";

    const auto [again, restarted] = testing_support::RunGame("--headless --consent --frames 5" + data);
    ASSERT_EQ(again, 0) << Tail(restarted);
    const auto back = Cupboards(restarted);
    ASSERT_EQ(back.size(), 3u) << "one rack, not a second from a box still holding it\n" << Tail(restarted);
    EXPECT_NE(restarted.find("boxes on the floor 0"), std::string::npos) << Tail(restarted);
    bool found = false;
    for (const Placed& p : back)
        if (p.slot == rack.slot) {
            found = true;
            EXPECT_EQ(p.type, rack.type);
            EXPECT_NEAR(p.x, rack.x, 0.01f);
            EXPECT_NEAR(p.y, rack.y, 0.01f);
            EXPECT_NEAR(p.z, rack.z, 0.01f);
            EXPECT_NEAR(p.yaw, rack.yaw, 0.5f);
        }
    EXPECT_TRUE(found) << Tail(restarted);
}

}  // namespace
