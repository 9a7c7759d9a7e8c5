/*
 * Follows boxes on the store floor through spawning, carrying, saving and loading. The tests
 * either make boxes through the environment and read the save back, or plant records in the save
 * and let the environment load them. Loading steps the physics by hand, and the step counter on
 * the environment shows how much settling was done. Where it matters, the tests also check that
 * the physics world runs on its own clock again afterwards.
 */
#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/catalogue/FurnitureData.h"
#include "game/save/CardboxDatabox.h"
#include "game/store/boxes/CardboxFurniture.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/ShopProduct.h"

using namespace game;

namespace {

// Shares the helpers that plant records, judge positions and read the saved records back. Store,
// scene and saver come from the base fixture.
class BoxesOnTheFloor : public StoreFixture {
protected:
    // Writes box records into the save as a previous run left them, then loads them.
    void LoadRecords(const std::vector<CardboxDatabox>& records) {
        auto& d = Saver()->data;
        // Old records are cleared first, so what gets loaded is exactly the list passed in. The
        // entry carries the same name as its table.
        d.RemoveEntry(DataSaver::cardboxesTable, DataSaver::cardboxesTable);
        // The count and the numbered keys have to agree: three records give a count of 3 and keys
        // ending in 0, 1 and 2.
        d.Add(DataSaver::cardboxesTable, DataSaver::cardboxesTable, DataSaver::cardboxNumber,
              static_cast<int>(records.size()));
        for (size_t i = 0; i < records.size(); ++i)
            d.Add(DataSaver::cardboxesTable, DataSaver::cardboxesTable, DataSaver::cardboxKEy + std::to_string(i),
                  records[i]);
        Env()->LoadCardboxes();
    }
    // The position is fixed at x 1 and z 1, outside the area InSafeArea accepts, so a box later
    // found inside that area must have been moved there by the load.
    static CardboxDatabox Record(int id, float height, ProductType type = ProductType::StoreProduct, int units = 3) {
        return CardboxDatabox(type, id, units, {1, height, 1}, {0, 30, 0});
    }
    // A box dropped at the area's edge may slide a little as it settles.
    bool InSafeArea(const engine::Vec3& p) {
        // Widens the area on each side, so x may run from -3.05 to -1.95 and z from -1.05 to 1.05.
        constexpr float settle = 0.05f;
        return p.x >= -3 - settle && p.x <= -2 + settle && p.z >= -1 - settle && p.z <= 1 + settle;
    }
    bool PhysicsOnItsOwnClock() { return scene->System<engine::PhysicsWorld>().autoSimulation(); }
    std::vector<CardboxDatabox> Saved() { return Saver()->LoadCardboxes(); }
};

TEST_F(BoxesOnTheFloor, ADeliveredBoxComesOutFullInASpawnSphere) {
    CardboxGeneral* box = Env()->SpawnSingleCardbox(Product(1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent(), Env()->CardboxSpawner->transform());
    // The box may appear anywhere within half a unit of this centre. The small extra term absorbs
    // float rounding for a point on the surface.
    EXPECT_LE(glm::distance(box->transform()->position(), engine::Vec3{2, 0.8f, 2}), 0.5f + 1e-4f);
    EXPECT_EQ(box->GetProductsNumber(), Product(1)->AmountInBox());
    EXPECT_EQ(box->GetProductData(), Product(1));
    // More units than spots: a box keeps what it has room for.
    auto* crowded = GoodsBox(1, 50, {0, 0.3f, 2});
    EXPECT_EQ(crowded->GetProductsNumber(), crowded->GetSpotsNumber());
    for (const auto& unit : crowded->products) {
        EXPECT_EQ(unit->GetLocation(), ShopProduct::Location::InCardbox);
        EXPECT_NE(unit->MySpot(), nullptr);
        EXPECT_FALSE(unit->gameObject()->activeSelf()) << "units hide in a closed box";
    }
}

TEST_F(BoxesOnTheFloor, WithoutASpawnSphereTheBoxStillComesOutInTheSafeArea) {
    // The lambda edits the scene description before the store is built from it. It empties the
    // collider list in the first component of the spawner object, so that component has to stay
    // first.
    Build([](nlohmann::json& j) {
        for (auto& o : j["objects"])
            if (o["name"] == "BoxSpawner") o["components"][0]["SpawnColliders"] = nlohmann::json::array();
    });
    engine::LogCapture log;
    CardboxGeneral* box = Env()->SpawnSingleCardbox(Product(2));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(log.Contains("has no spawn sphere"));
    EXPECT_TRUE(InSafeArea(box->transform()->position()));
}

TEST_F(BoxesOnTheFloor, TheCarriedBoxIsListedLastAndBoxesOnTheirWayOutAreNot) {
    auto* a = GoodsBox(1, 2, {0, 0.3f, 2});
    auto* carried = GoodsBox(3, 2, {1, 0.3f, 2});
    auto* b = GoodsBox(4, 2, {2, 0.3f, 2});
    carried->Grab(true);
    // The carried box was made second yet comes last, which shows that the list is not in plain
    // creation order.
    EXPECT_EQ(Env()->GetAllCardboxes(), (std::vector<CardboxGeneral*>{a, b, carried}));

    // A furniture box destroyed as its piece is placed, and a trashed box, are gone for
    // the box save even while their objects still exist this frame.
    const auto* shelf = Catalogue::Main().GetFurnitureData(200);
    CardboxGeneral* furniture = Env()->SpawnSingleCardbox(shelf);
    ASSERT_NE(furniture, nullptr);
    EXPECT_EQ(furniture->GetProductType(), ProductType::Furniture);
    engine::Destroy(furniture->gameObject());
    // Released before the save, so it counts as an ordinary floor box again.
    Interaction()->LeaveGrabbed(carried);
    auto* empty = GoodsBox(5, 0, {3, 0.3f, 2});
    empty->TrashIt(nullptr);
    Env()->SaveCardboxes(false);
    // Five boxes were made; the destroyed furniture box and the trashed empty one drop out,
    // leaving 3.
    EXPECT_EQ(Saved().size(), 3u);
    EXPECT_TRUE(Saver()->needSave) << "a deferred box save waits for the timed save";
}

TEST_F(BoxesOnTheFloor, ABoxThatCannotSayWhatItHoldsIsLeftOutWithAWarning) {
    auto* go = scene->CreateGameObject("Stray", Env()->CardboxSpawner->transform());
    // A bare component with no product assigned, standing next to a valid box, so the test can
    // tell skipping one box from losing the whole save.
    go->AddComponent<CardboxGeneral>();
    GoodsBox(1, 2, {0, 0.3f, 2});
    engine::LogCapture log;
    Env()->SaveCardboxes(false);
    EXPECT_TRUE(log.Contains("box Stray holds no product"));
    ASSERT_EQ(Saved().size(), 1u);
    // The stray box was created first but takes up no index: the valid box is record 0.
    EXPECT_EQ(Saved()[0].ProductTypeId, 1);
}

TEST_F(BoxesOnTheFloor, SavedBoxesOutsideTheHeightBandGoToTheSafeAreaAndSettle) {
    struct Case {
        float height;
        bool moved;
    };
    // Both ends of the band are excluded: 0 and 1.5 are moved, while 0.2 and 1.49 stay where they
    // are.
    for (const Case c : {Case{0.f, true}, Case{1.5f, true}, Case{0.2f, false}, Case{-3.f, true}, Case{1.49f, false}}) {
        // A fresh store for each case keeps the previous case's box out of the count below.
        Build();
        const int before = Env()->simulatedSteps;
        LoadRecords({Record(1, c.height)});
        const auto boxes = Env()->GetAllCardboxes();
        ASSERT_EQ(boxes.size(), 1u) << c.height;
        // A moved box costs 30 steps of its own before the final 50, so 80 in total against 50 for
        // a box left in place.
        EXPECT_EQ(Env()->simulatedSteps - before, c.moved ? 30 + 50 : 50) << c.height;
        if (!c.moved) {
            // Fifty steps settle it; it stays where it was saved across the floor.
            EXPECT_NEAR(boxes[0]->transform()->position().x, 1.f, 0.05f) << c.height;
            EXPECT_NEAR(boxes[0]->transform()->position().z, 1.f, 0.05f) << c.height;
        } else {
            EXPECT_TRUE(InSafeArea(boxes[0]->transform()->position())) << c.height;
        }
        EXPECT_EQ(boxes[0]->GetProductsNumber(), 3);
        EXPECT_FALSE(boxes[0]->IsOpened()) << "boxes come back closed";
        EXPECT_TRUE(PhysicsOnItsOwnClock());
    }
}

TEST_F(BoxesOnTheFloor, TenBoxesWithThreeLostOnesTakeOneHundredFortySteps) {
    std::vector<CardboxDatabox> records;
    // The first three heights are 2, 3 and 4, above the band; the other seven run from 0.23 to
    // 0.29, inside it.
    for (int i = 0; i < 10; ++i) records.push_back(Record(1 + i, i < 3 ? 2.f + i : 0.2f + 0.01f * i));
    const int before = Env()->simulatedSteps;
    LoadRecords(records);
    // The 30 steps are spent per moved box, but the 50 are shared by the whole load: 90 + 50 =
    // 140, however many boxes stayed in place.
    EXPECT_EQ(Env()->simulatedSteps - before, 3 * 30 + 50);
    EXPECT_EQ(FloorBoxes(), 10);
}

TEST_F(BoxesOnTheFloor, RecordsThatMakeNoBoxAreSkippedAndThePhysicsGetsItsClockBack) {
    // A product whose box model is not in the content.
    ProductData broken;
    std::vector<std::string> problems;
    broken.Load(nlohmann::json{{"productId", 9001}, {"cardboxModel", "_Prefabs/NoSuchBox"}}, problems);
    // The map stores the address of a local object, so the entry may not outlive this test body.
    ProductManager::Instance()->productMap[9001] = &broken;

    engine::LogCapture log;
    // Five records, two usable: an unknown id, a product without a box model and an undefined type
    // are mixed with a furniture box and a goods box. The good ones come last, so a load that
    // stopped at the first failure would find neither.
    LoadRecords({Record(999, 0.2f), Record(9001, 0.2f),
                 CardboxDatabox(static_cast<ProductType>(7), 1, 3, {1, 0.2f, 1}, {}),
                 Record(300, 0.3f, ProductType::Furniture, 1), Record(2, 0.2f)});
    EXPECT_TRUE(log.Contains("Not found product data for: product type: StoreProduct, id: 999"));
    // This id is in the product map, yet a missing box model is reported with the same message as
    // an unknown id.
    EXPECT_TRUE(log.Contains("Not found product data for: product type: StoreProduct, id: 9001"));
    EXPECT_TRUE(log.Contains("Not implemented"));
    EXPECT_TRUE(log.Contains("Not found product data for: product type: Unknown, id: 1"));
    // Failed records must not leave the physics in manual stepping, or nothing in the store would
    // move after loading.
    EXPECT_TRUE(PhysicsOnItsOwnClock());
    const auto boxes = Env()->GetAllCardboxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetProductType(), ProductType::Furniture) << "a decoration's box";
    EXPECT_EQ(boxes[1]->GetProductData(), Product(2));
    // The next box save drops the records that made nothing.
    Env()->SaveCardboxes(true);
    EXPECT_EQ(Saved().size(), 2u);
    // Removes the pointer to the local product before that product goes out of scope.
    ProductManager::Instance()->productMap.erase(9001);
}

TEST_F(BoxesOnTheFloor, BoxesComeBackAfterAReloadWhereTheyLay) {
    GoodsBox(1, 5, {1, 0.5f, 1});
    GoodsBox(2, 12, {-1, 0.5f, 1});
    // Gives the boxes time to drop from 0.5 and come to rest, so the saved heights are those of
    // boxes lying on the floor.
    Seconds(2);
    Env()->SaveCardboxes(true);
    // Building again discards the live boxes, so whatever is found below can only have come from
    // the save.
    Build();
    Env()->LoadCardboxes();
    const auto boxes = Env()->GetAllCardboxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The two boxes hold different amounts, so a swap in the order of loading would show up here.
    EXPECT_EQ(boxes[0]->GetProductsNumber(), 5);
    EXPECT_EQ(boxes[1]->GetProductsNumber(), 12);
    EXPECT_NEAR(boxes[1]->transform()->position().x, -1.f, 0.05f);
}

}  // namespace
