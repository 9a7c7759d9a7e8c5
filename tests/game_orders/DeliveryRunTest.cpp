// A whole order played headless by the game program, as a player does it: walk to the
// computer and tap it, put two products into the cart, buy, wait for the delivery, pick
// a box up, open it in front of a shelf rack and put units on it. The store is the game's
// own with one shelf rack stood in it, in a content folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadJson(const fs::path& p) { return json::parse(std::ifstream(p)); }

json* Child(json& object, const std::string& name) {
    for (auto& c : object["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// The content folder: the game's, with a scene that is the game's store plus a shelf rack
// facing the delivery mat.
fs::path StoreWithARack(const fs::path& root) {
    const fs::path content = STOREGAME_CONTENT_DIR;
    fs::create_directories(root / "Scenes");
    for (const auto& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "Scenes")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    json scene = ReadJson(content / "Scenes/Game.json");
    const json rack = {{"name", "Rack"},
                       {"template", "_Prefabs/Furniture/Shelf"},
                       {"position", {-0.5, 0, 3.6}},
                       {"rotation", {0, 180, 0}}};
    for (auto& o : scene["objects"])
        if (o["name"] == "Store") (*Child(o, "Cupboards"))["children"] = json::array({rack});
    std::ofstream(root / "Scenes/ShelfStore.json") << scene.dump();
    return root;
}

std::string Key(int frame, const char* key, bool down) {
    return json{{"frame", frame}, {"event", "key"}, {"key", key}, {"down", down}}.dump() + "\n";
}
std::string Finger(int frame, const char* event, int x, int y) {
    return json{{"frame", frame}, {"event", event}, {"finger", 1}, {"x", x}, {"y", y}}.dump() + "\n";
}
std::string Press(int frame, const std::string& path) {
    return json{{"frame", frame}, {"event", "press"}, {"path", path}}.dump() + "\n";
}
// Looks up or down by dragging on the right of the screen.
std::string Look(int frame, int fromY, int toY) {
    const int mid = (fromY + toY) / 2;
    return Finger(frame, "down", 1000, fromY) + Finger(frame + 2, "move", 1000, mid) +
           Finger(frame + 4, "move", 1000, toY) + Finger(frame + 6, "up", 1000, toY);
}
std::string Tap(int frame) { return Finger(frame, "down", 640, 360) + Finger(frame + 2, "up", 640, 360); }

std::string PlayerScript() {
    const std::string goods = "/UI/Canvas/ShopScreen/Content/Pages/Goods/Scroll/Content/Entries/";
    const std::string firstAction = "/UI/Canvas/ActionsScreen/ActionContainer/ActionButton0";
    std::string s = Press(5, "/UI/Canvas/WelcomeScreen/ConfirmButton") +
                    Look(7, 360, 364);  // the controls introduction waits for a first look around
    // To the computer desk, looking down at the screen, and a tap on it.
    s += Key(10, "w", true) + Key(155, "w", false) + Key(156, "a", true) + Key(248, "a", false) + Key(250, "w", true) +
         Key(279, "w", false) + Look(282, 400, 360) + Tap(292);
    // A box of cereal and a box of pasta.
    s += Press(300, goods + "Cereal_Chokipik/Add") + Press(301, goods + "Pasta_Pastella/Add") +
         Press(302, "/UI/Canvas/ShopScreen/Content/Cart/Buy");
    // Back to the delivery mat, looking down at where the boxes land.
    s += Key(320, "s", true) + Key(362, "s", false) + Key(364, "d", true) + Key(402, "d", false) + Look(404, 400, 336);
    // Both lines have arrived by now: pick the nearer box up and open it.
    s += Tap(960) + Press(980, firstAction);
    // To the rack, looking at a shelf, and one unit a press.
    s += Key(990, "d", true) + Key(1034, "d", false) + Key(1036, "w", true) + Key(1058, "w", false) +
         Look(1060, 300, 352);
    for (int f = 1070; f <= 1120; f += 10) s += Press(f, firstAction);
    return s;
}

TEST(DeliveryRun, APlayerOrdersTwoProductsAndShelvesUnitsFromADeliveredBox) {
    testing_support::TempFolder folder;
    const fs::path content = StoreWithARack(folder.path() / "content");
    const fs::path script = folder.path() / "order.jsonl";
    std::ofstream(script) << PlayerScript();
    ::setenv("STOREGAME_CONTENT", content.c_str(), 1);
    const auto [status, out] =
        testing_support::RunGame("--headless --consent --seed 5 --frames 1200 --scene Scenes/ShelfStore --script " +
                                 script.string() + " --data-dir " + (folder.path() / "data").string());
    ::unsetenv("STOREGAME_CONTENT");
    EXPECT_EQ(status, 0) << "every press of the script was done\n"
                         << out.substr(out.size() > 1500 ? out.size() - 1500 : 0);
    // 21.60 for the cereal and 14.40 for the pasta; six pasta packets on the shelf.
    EXPECT_NE(out.find("money spent 36.00 units on shelves 6"), std::string::npos) << out.substr(out.size() - 600);
    EXPECT_NE(out.find("money 164.00"), std::string::npos);
}

}  // namespace
