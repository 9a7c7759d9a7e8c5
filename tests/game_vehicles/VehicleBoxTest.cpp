/*
 * Follows a boxed vehicle through its life: carried in a closed box, brought out by OPEN, thrown,
 * placed on a shelf spot, saved and loaded, or taken into a warehouse. Most tests get a grabbed
 * box from HeldBox, send actions through Interaction() and let simulated time pass with Seconds or
 * Frames before they look at the result. The waits matter, because opening and closing run over
 * time and some actions are ignored or not offered meanwhile. The last test needs no store and
 * checks the catalogue's vehicle data instead.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/interaction/ActionData.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/furniture/FixedReferencedPosition.h"
#include "game/store/boxes/VehicleCardbox.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Warehouse.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShopProduct.h"
#include "game_store/StoreFixture.h"

using namespace game;

namespace {

// Product ids. The first has to be a product that comes in a VehicleCardbox, since HeldBox casts
// to that type; the second serves as ordinary shelf goods.
constexpr int kScooter = 500;
constexpr int kCereal = 1;

// A vehicle spot: one shelf with one spot.
const char* kSpotJson = R"({"name": "TestSpot", "components": [
  {"type": "Cupboard", "furnitureData": 206, "ShelvesParts": ["Part"]}],
 "children": [
  {"name": "Part", "components": [{"type": "ShelvesList", "Shelves": ["Part/Shelf"]}],
   "children": [{"name": "Shelf", "layer": 6, "components": [
      {"type": "BoxCollider", "size": [2, 0.1, 2]},
      {"type": "Shelf", "defaultAction": "PUT_ON", "ShelfPlacings": ["Part/Shelf/P"]}],
     "children": [{"name": "P", "components": [{"type": "ShelfPlacing", "PlacingType": "Vehicle_1x1",
        "spots": ["Part/Shelf/P/0"]}], "children": [{"name": "0", "position": [0, 0.05, 0]}]}]}]}]})";

// Store fixture with the helpers for a held vehicle box. Pointers into the store are not carried
// over a second BuildStore: the warehouse test fetches its box again afterwards.
class VehicleBoxes : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        BuildStore();
    }
    // Kept apart from SetUp so that a test can build the store a second time and load saved boxes
    // into it. PUT_ON is in the list because the shelf in kSpotJson has it as its default action.
    void BuildStore() {
        Build([](nlohmann::json& j) { WithActions(j, {"OPEN", "CLOSE", "THROW", "PLACE", "PUT_ON", "MOVE"}); });
    }
    // Gives null when the product's box is not a VehicleCardbox; the grab is skipped then. The 0.4
    // s after the grab let the box settle in the hand: the first test takes its local position
    // right after this call as the rest position and later compares against it to a thousandth.
    VehicleCardbox* HeldBox() {
        auto* box = dynamic_cast<VehicleCardbox*>(GoodsBox(kScooter, 1, {0, 1, -1}));
        if (box) box->Grab(true);
        Seconds(0.4f);
        return box;
    }
    // The vehicle is a component on the object of the box's first product. Fetch it before
    // placing, while the product is still in the box; a box with no product, or a null one, gives
    // null.
    Vehicle* VehicleOf(VehicleCardbox* box) {
        return box->products.empty() || !box->products[0] ? nullptr : box->products[0]->GetComponent<Vehicle>();
    }
    // A snapshot of what the box offers right now, with null entries skipped. Call it again after
    // each change of state, since the list does not follow the box.
    std::vector<ActionType> Buttons(VehicleCardbox* box) {
        std::vector<ActionType> out;
        for (const ActionData* a : box->GetAvailableActions(Interaction()))
            if (a) out.push_back(a->actionType);
        return out;
    }
    static bool Has(const std::vector<ActionType>& list, ActionType a) {
        return std::find(list.begin(), list.end(), a) != list.end();
    }
    Shelf* PlaceSpot() {
        engine::GameObject* go = scene->InstantiateJson(nlohmann::json::parse(kSpotJson));
        // Parent first, position second: the spot then ends at (3, 0, -4) whatever the pose of the
        // cupboards' parent.
        go->transform()->SetParent(Shop()->CupboardsParent->transform(), false);
        go->transform()->SetPosition({3, 0, -4});
        auto* cup = go->GetComponent<Cupboard>();
        Shop()->AddNewFurnitureIfNeeded(cup);
        return cup->Shelves()[0].get();
    }
    // Counts over the whole scene and not per box, so a vehicle that moved to a shelf still counts
    // and one destroyed with its box does not.
    int Vehicles() { return static_cast<int>(scene->FindObjectsOfType<Vehicle>().size()); }
};

TEST_F(VehicleBoxes, OpeningBringsTheVehicleOutAndTheBoxSinksOnlyOnceTheShowHasRun) {
    VehicleCardbox* box = HeldBox();
    ASSERT_NE(box, nullptr);
    Vehicle* vehicle = VehicleOf(box);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_FALSE(vehicle->gameObject()->activeSelf()) << "a closed box hides its vehicle";
    // The sinking is measured from this pose: an open box ends one unit lower at half scale, and a
    // closed one must come back to exactly here.
    const engine::Vec3 held = box->transform()->localPosition();

    // No frame runs between this call and the checks below, so the vehicle must be out, detached
    // and flagged as busy by the time PerformAction returns.
    Interaction()->PerformAction(ActionType::OPEN);
    EXPECT_TRUE(box->whileOpenClose);
    EXPECT_TRUE(vehicle->gameObject()->activeSelf());
    EXPECT_EQ(vehicle->transform()->parent(), nullptr) << "the vehicle stands on its own";
    // Collider and obstacle stay off while the vehicle is only being shown; placing it on a spot
    // is what turns them on.
    EXPECT_FALSE(vehicle->collider->enabled());
    EXPECT_FALSE(vehicle->navMeshObstacle->enabled());
    EXPECT_FALSE(Has(Buttons(box), ActionType::THROW));

    // Sent while whileOpenClose is still true, so the box must stay open and the vehicle visible.
    Interaction()->PerformAction(ActionType::CLOSE);
    EXPECT_TRUE(box->IsOpened()) << "CLOSE does nothing during the show";
    EXPECT_TRUE(vehicle->gameObject()->activeSelf());

    // 0.4 s lies inside the half second of waiting, so the scale is still 1. Another 0.7 s makes
    // 1.1 s in all, which covers the wait and the shrinking.
    Seconds(0.4f);
    EXPECT_NEAR(box->transform()->localScale().x, 1.f, 1e-4f) << "half a second of waiting first";
    Seconds(0.7f);
    EXPECT_FALSE(box->whileOpenClose);
    EXPECT_TRUE(Has(Buttons(box), ActionType::THROW));
    EXPECT_NEAR(box->transform()->localScale().y, 0.5f, 1e-4f);
    EXPECT_NEAR(box->transform()->localPosition().y, held.y - 1.f, 1e-3f);

    // Closing now hides the vehicle where it stood and brings the box back up.
    Interaction()->PerformAction(ActionType::CLOSE);
    // Hiding is immediate, but the box needs time to rise again. THROW is withheld until that is
    // over, so the button is checked both before and after the 0.6 s.
    EXPECT_FALSE(vehicle->gameObject()->activeSelf());
    EXPECT_FALSE(Has(Buttons(box), ActionType::THROW));
    Seconds(0.6f);
    EXPECT_FALSE(box->IsOpened());
    EXPECT_NEAR(box->transform()->localScale().z, 1.f, 1e-4f);
    EXPECT_NEAR(box->transform()->localPosition().y, held.y, 1e-3f);
    EXPECT_TRUE(Has(Buttons(box), ActionType::THROW));
}

TEST_F(VehicleBoxes, ThrowingAnOpenBoxHidesTheVehicleAtOnceAndTheBoxFliesAtFullSize) {
    VehicleCardbox* box = HeldBox();
    Vehicle* vehicle = VehicleOf(box);
    Interaction()->PerformAction(ActionType::OPEN);
    Seconds(1.1f);
    // Without a box that has really shrunk, the full-size check after the throw would prove
    // nothing.
    ASSERT_NEAR(box->transform()->localScale().x, 0.5f, 1e-4f);

    Interaction()->PerformAction(ActionType::THROW);
    // Checked with no time passed: THROW itself must hide the vehicle, restore the scale and
    // release the hand. The second that follows would expose a leftover animation still writing
    // the scale.
    EXPECT_FALSE(vehicle->gameObject()->activeSelf());
    EXPECT_NEAR(box->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_EQ(Interaction()->GetGrabbedObject(), nullptr);
    EXPECT_FALSE(box->whileOpenClose);
    Seconds(1.f);
    EXPECT_NEAR(box->transform()->localScale().x, 1.f, 1e-4f) << "nothing of the show runs on";
}

TEST_F(VehicleBoxes, PlacingTheVehicleRemovesTheBoxAndEndsTheCarry) {
    // A shelf with a price label: labels go deaf while the hands are full.
    Cupboard* rack = PlaceCupboard("Shelf", {-3, 0, -3});
    Shelf* level = rack->Shelves()[0].get();
    ShopProduct* cereal = ProductManager::Instance()->SpawnProduct(Product(kCereal));
    engine::GameObject* cerealSpot = level->GetNextSpot(cereal->GetProductData());
    // The product is entered in the shelf's list first and then moved to the same spot. The price
    // label is asserted only after that, because its collider is what the test watches.
    level->AddProduct(cereal, cerealSpot, false, false);
    cereal->PlaceOnSpot(cerealSpot, ShopProduct::Location::OnShelf, 0, true, true);
    ASSERT_TRUE(level->priceLabel);
    Shelf* spot = PlaceSpot();

    int released = 0;
    // The handler holds a reference to the local counter, so the token is used to remove it before
    // the test ends.
    const auto token = Interaction()->OnGrabbedThrowed.Add([&](GrabbedObject*) { ++released; });
    VehicleCardbox* box = HeldBox();
    Vehicle* vehicle = VehicleOf(box);
    // Grabbing the box has switched the label's collider off; it must come back on as soon as the
    // carry ends.
    EXPECT_FALSE(level->priceLabel->collid->enabled());
    Interaction()->PerformAction(ActionType::OPEN);
    Seconds(1.1f);

    // An empty answer means that nothing stands against placing here, which PlaceItem is then
    // allowed to rely on.
    ASSERT_EQ(box->GetCanPlaceInfo(spot), std::nullopt);
    box->PlaceItem(spot);
    // The carry ends inside PlaceItem: the hand is empty and the release event has fired exactly
    // once before any frame runs. The box itself gets 0.6 s to disappear.
    EXPECT_EQ(Interaction()->GetGrabbedObject(), nullptr);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(level->priceLabel->collid->enabled()) << "labels answer taps again";
    EXPECT_TRUE(vehicle->collider->enabled());
    EXPECT_TRUE(vehicle->navMeshObstacle->enabled());
    Seconds(0.6f);
    EXPECT_EQ(FloorBoxes(), 0);
    EXPECT_EQ(spot->Products().size(), 1u);
    // The vehicle now hangs under the spot's transform and not under the box, which is how it
    // survives the box's removal.
    EXPECT_EQ(vehicle->transform()->parent(), spot->productSpots[0]->transform());
    EXPECT_EQ(Vehicles(), 1) << "the vehicle outlives its box";
    EXPECT_EQ(vehicle->ShopProduct(), spot->Products()[0]);
    Interaction()->OnGrabbedThrowed.Remove(token);
}

TEST_F(VehicleBoxes, AWarehouseStoresTheVehicleAsStockAndAFloorBoxComesBackClosed) {
    // On the floor, saved, loaded: closed with its vehicle hidden inside.
    VehicleCardbox* box = HeldBox();
    // Each action needs the one before it finished: CLOSE is ignored during the opening and THROW
    // is not offered during the closing, hence the waits of 1.1 s and 0.6 s.
    Interaction()->PerformAction(ActionType::OPEN);
    Seconds(1.1f);
    Interaction()->PerformAction(ActionType::CLOSE);
    Seconds(0.6f);
    Interaction()->PerformAction(ActionType::THROW);
    Seconds(0.5f);
    // The order counts: the boxes go into the save data before it is written, and they are loaded
    // only once the new store stands.
    Env()->SaveCardboxes(false);
    Saver()->SaveData();
    BuildStore();
    Env()->LoadCardboxes();
    const auto boxes = Env()->GetAllCardboxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The old pointer belongs to the store that was replaced, so it is overwritten before any
    // further use.
    box = dynamic_cast<VehicleCardbox*>(boxes[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsOpened());
    ASSERT_NE(VehicleOf(box), nullptr);
    EXPECT_FALSE(VehicleOf(box)->gameObject()->activeSelf());

    // Into the warehouse: the vehicle becomes stock, and neither box nor vehicle remain.
    engine::GameObject* house = scene->InstantiateJson(nlohmann::json::parse(
        R"({"name": "Warehouse", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "Warehouse"}]})"));
    // One box with one vehicle must become one stock entry of product 500 with count 1. The half
    // second leaves time for the objects to be destroyed before they are counted.
    ASSERT_TRUE(house->GetComponent<Warehouse>()->TakeIn(box));
    Seconds(0.5f);
    const auto stock = Saver()->GetWarehouseProducts();
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].ProductId, kScooter);
    EXPECT_EQ(stock[0].ProductCount, 1);
    EXPECT_EQ(FloorBoxes(), 0);
    EXPECT_EQ(Vehicles(), 0);
}

}  // namespace

namespace {

TEST_F(VehicleBoxes, TheVehicleFollowsThePlacingHintOrElseTheViewAcrossTheFloor) {
    // No placing hint in this store: the vehicle stays ahead of the view, on the floor.
    engine::GameObject* head = scene->CreateGameObject("Head");
    head->transform()->SetPosition({0, 1.6f, -4});  // the hand is a metre ahead
    Interaction()->RayStart = head;
    VehicleCardbox* box = HeldBox();
    Vehicle* vehicle = VehicleOf(box);
    Interaction()->PerformAction(ActionType::OPEN);
    // A single frame is enough for the FixedReferencedPosition on the vehicle to put it in place.
    Frames(1);
    ASSERT_NE(vehicle->GetComponent<FixedReferencedPosition>(), nullptr);
    const engine::Vec3 first = vehicle->transform()->position();
    EXPECT_NEAR(first.y, 0.f, 0.01f) << "it stands on the floor";
    EXPECT_GT(first.z, -3.f) << "ahead of the view, clear of the player";
    EXPECT_NEAR(first.x, 0.f, 0.01f);
    // Distance from the head, which stands at z = -4. If the vehicle were at z = -1.5 this would
    // give 2.5, and after the quarter turn it would be expected at x = 2.5, z = -4.
    const float distance = first.z + 4;

    // The player turns a quarter to the right: the vehicle swings round at the same distance.
    head->transform()->SetEulerAngles({0, 90, 0});
    Frames(1);
    const engine::Vec3 turned = vehicle->transform()->position();
    EXPECT_NEAR(turned.x, distance, 0.01f);
    EXPECT_NEAR(turned.z, -4.f, 0.01f);
    EXPECT_NEAR(turned.y, 0.f, 0.01f);

    // With a placing hint in the scene, the vehicle takes its pose.
    engine::GameObject* hint = scene->CreateGameObject("PlacingHint");
    hint->transform()->SetPosition({2, 0.3f, -5});
    hint->transform()->SetEulerAngles({0, 30, 0});
    // The hint goes before the view. Its height of 0.3 is kept as well, so the vehicle is not
    // dropped to the floor in this case.
    Interaction()->placingHint = hint;
    Frames(1);
    EXPECT_NEAR(glm::distance(vehicle->transform()->position(), engine::Vec3(2, 0.3f, -5)), 0.f, 1e-4f);
    EXPECT_NEAR(vehicle->transform()->eulerAngles().y, 30.f, 0.01f);

    // Closed, it stays hidden where it stood and follows no more.
    Seconds(1.1f);
    Interaction()->PerformAction(ActionType::CLOSE);
    Frames(1);
    EXPECT_EQ(vehicle->GetComponent<FixedReferencedPosition>(), nullptr);
}

// Reads the raw JSON of the models and not live objects, so a content mistake is reported with the
// asset's name. Only the components on the model's root are searched for the Vehicle entry.
TEST(VehicleContent, EveryVehicleHasItsLabelPivotColliderAndObstacleAndComesInAVehicleBox) {
    int checked = 0;
    for (const VehicleProductData* pd : Catalogue::Main().VehicleProducts()) {
        ++checked;
        const nlohmann::json* unit = pd->ProductModel().data();
        ASSERT_NE(unit, nullptr) << pd->AssetName();
        const auto& comps = (*unit)["components"];
        const auto vehicle =
            std::find_if(comps.begin(), comps.end(), [](const auto& c) { return c["type"] == "Vehicle"; });
        ASSERT_NE(vehicle, comps.end()) << pd->AssetName();
        // Tests that the fields are present, not that what they refer to can be found.
        for (const char* field : {"PriceLabelPivot", "collider", "navMeshObstacle"})
            EXPECT_TRUE(vehicle->contains(field)) << pd->AssetName() << " " << field;
        EXPECT_TRUE(pd->CardboxModel().RootHasComponent(VehicleCardbox::kTypeName)) << pd->AssetName();
    }
    // Without this an empty catalogue would skip the loop and pass.
    EXPECT_GT(checked, 0);
}

}  // namespace
