// Placing units from a box: what the box says before a shelf takes a unit, in the order a
// player needs to hear it, and the units leaving one by one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/interaction/ActionData.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/tutorial/TutorialManager.h"
#include "game_store/StoreFixture.h"

using namespace game;

namespace {

// A cupboard of one two-spot shelf, of the given furniture and component type.
nlohmann::json Cupboard(const std::string& name, int furnitureId, const std::string& type, float x) {
    // References between objects are absolute paths, so each one starts from this root. The result
    // must be placed under /Store/Cupboards with the same name, or the parts, spots and placing
    // would not be found.
    const std::string root = "/Store/Cupboards/" + name;
    // The two spots are what the tests count on: the second unit fills the shelf.
    return nlohmann::json::parse(R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, -4],
      "components": [{"type": ")" +
                                 type + R"(", "furnitureData": )" + std::to_string(furnitureId) +
                                 R"(, "ShelvesParts": [")" + root + R"(/Part"]}],
      "children": [{"name": "Part", "components": [{"type": "ShelvesList", "Shelves": [")" +
                                 root +
                                 R"(/Part/Shelf"]}],
        "children": [{"name": "Shelf", "layer": 6, "position": [0, 1, 0], "components": [
            {"type": "BoxCollider", "size": [1, 0.1, 0.5]},
            {"type": "Shelf", "defaultAction": "PUT_ON", "productSpots": [")" +
                                 root + R"(/Part/Shelf/S0", ")" + root + R"(/Part/Shelf/S1"], "ShelfPlacings": [")" +
                                 root + R"(/Part/Shelf/Placing"]}],
          "children": [{"name": "S0", "position": [-0.2, 0.05, 0]}, {"name": "S1", "position": [0.2, 0.05, 0]},
                       {"name": "Placing", "components": [{"type": "ShelfPlacing", "spots": [")" +
                                 root + R"(/Part/Shelf/S0", ")" + root + R"(/Part/Shelf/S1"]}]}]}]}]})");
}

// A store with three pieces of furniture of the same shape, differing in furniture data and
// component type, so a different answer from a box comes from the kind of furniture and not from
// its layout.
class BoxesOnShelves : public StoreFixture {
protected:
    void SetUp() override {
        // The save is started afresh before the scene is built from it, so nothing left by another
        // test is loaded.
        testing_support::StartFreshGame(folder.path());
        Build([](nlohmann::json& j) {
            for (auto& o : j["objects"]) {
                if (o["name"] == "InteractionSystem") {
                    // Adds data for the box's actions, so that the list of available actions has
                    // an entry to give for each of them.
                    auto& actions = o["components"][0]["objectActions"];
                    for (const char* a : {"OPEN", "CLOSE", "THROW", "PLACE"})
                        actions.push_back({{"actionType", a}, {"actionName", std::string("ACTION_") + a}});
                }
                if (o["name"] == "Store")
                    for (auto& c : o["children"])
                        if (c["name"] == "Cupboards")
                            c["children"] = {Cupboard("Rack", 200, "Cupboard", 2), Cupboard("Cold", 201, "Cupboard", 4),
                                             Cupboard("Fryer", 203, "CookingMachine", 6)};
            }
        });
    }
    // Follows the path laid out by the Cupboard function above. The name has to be one of the
    // three built in SetUp, as the lookup is not checked.
    Shelf* ShelfOf(const std::string& cupboard) {
        return scene->Find("Store/Cupboards/" + cupboard + "/Part/Shelf")->GetComponent<Shelf>();
    }
    // Makes a new box on each call, so one check cannot use up the units of another.
    Cardbox* OpenBox(int id, int units) {
        Cardbox* box = GoodsBox(id, units, {0, 0.3f, -2});
        box->Open();
        return box;
    }
};

TEST_F(BoxesOnShelves, ARefusalSaysWhatIsWrongFirst) {
    const std::string prefix = TutorialManager::WrongColorPrefix;
    Shelf* rack = ShelfOf("Rack");
    // Goods that go on a shelf, and goods that go into a fridge.
    EXPECT_EQ(OpenBox(1, 3)->GetCanPlaceInfo(rack), std::nullopt);
    // Refusals about the shelf carry the colour prefix, while the plain message for an empty box
    // below has none.
    EXPECT_EQ(OpenBox(9, 3)->GetCanPlaceInfo(rack), prefix + "This goes in a Fridge");
    EXPECT_EQ(OpenBox(9, 3)->GetCanPlaceInfo(ShelfOf("Cold")), std::nullopt);
    EXPECT_EQ(OpenBox(1, 0)->GetCanPlaceInfo(rack), "The box is empty");

    Cardbox* cereal = OpenBox(1, 3);
    // One of the two spots is now taken by product 1, so there is room left and product 3 is
    // refused for its kind alone.
    cereal->PlaceItem(rack);
    EXPECT_EQ(OpenBox(3, 3)->GetCanPlaceInfo(rack), prefix + "Only the same product fits here");
    // The second unit fills the shelf. From here the same product and a different one get the same
    // answer, because the missing space is checked before the product.
    cereal->PlaceItem(rack);
    EXPECT_EQ(cereal->GetCanPlaceInfo(rack), prefix + "No more space") << "a full shelf comes before the kind";
    EXPECT_EQ(OpenBox(3, 3)->GetCanPlaceInfo(rack), prefix + "No more space");

    auto* fryer = scene->Find("Store/Cupboards/Fryer")->GetComponent<CookingMachine>();
    // Set by hand, so the refusal can be checked without running a whole cooking process.
    fryer->isRunning = true;
    EXPECT_EQ(OpenBox(23, 3)->GetCanPlaceInfo(ShelfOf("Fryer")), prefix + "The machine is cooking");
}

TEST_F(BoxesOnShelves, UnitsLeaveOneAPressUntilTheBoxIsEmpty) {
    Shelf* rack = ShelfOf("Rack");
    Cardbox* box = GoodsBox(1, 2, {0, 0.3f, -2});
    box->Grab(true);
    // Joins the names in the order the box gives them, each followed by a space, so a comparison
    // covers the order as well. An entry without data shows as "?" and does not crash the test.
    const auto actions = [this, box] {
        std::string names;
        for (const ActionData* a : box->GetAvailableActions(Interaction()))
            names += a ? std::string(ToString(a->actionType)) + " " : "? ";
        return names;
    };
    EXPECT_EQ(actions(), "OPEN THROW ");
    box->Open();
    // Stands in for the player looking at the shelf. The box offers PLACE only when it is open,
    // has units and there is a shelf to put them on.
    Interaction()->CurrentShelf = rack;
    EXPECT_EQ(actions(), "PLACE CLOSE THROW ");
    EXPECT_EQ(box->GetInfo(Interaction()), "Place on a shelf");
    // Remembered before it leaves the box, so the checks can follow this one unit to its place on
    // the shelf.
    ShopProduct* first = box->products[0].get();
    box->PlaceItem(rack);
    EXPECT_EQ(rack->Products().size(), 1u);
    EXPECT_EQ(first->GetLocation(), ShopProduct::Location::OnShelf);
    EXPECT_EQ(box->GetProductsNumber(), 1);
    box->PlaceItem(rack);
    Seconds(1.f);
    EXPECT_EQ(rack->Products().size(), 2u);
    // The first unit out of the box takes the first spot, so the shelf fills in the order of its
    // spots.
    EXPECT_EQ(first->MySpot(), rack->productSpots[0].get());
    // The shelf is still the current one, so it is the empty box that changes the hint and removes
    // PLACE.
    EXPECT_EQ(box->GetInfo(Interaction()), "Throw the box in the bin");
    EXPECT_EQ(actions(), "CLOSE THROW ") << "nothing left to place";
    EXPECT_FALSE(box->CanBeTrashed()) << "still carried";
}

}  // namespace
