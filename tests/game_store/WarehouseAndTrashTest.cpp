/*
 * Drops boxes on a warehouse zone at x = -3 and a trash bin at x = 3, and checks which of them are
 * taken and what becomes of their units. A test either lets a box fall and runs frames, or calls
 * TakeIn directly, then reads the stock back from the save. Boxes that may be freed on the way are
 * held by engine::Ref. One test builds the scene a second time over the same data folder to see
 * what had reached the disk.
 */
#include <string>

#include "StoreFixture.h"
#include "game/catalogue/FurnitureData.h"
#include "game/store/boxes/CardboxFurniture.h"
#include "game/store/premises/TrashBin.h"
#include "game/store/premises/Warehouse.h"

using namespace game;

namespace {

// The store with a warehouse drop zone and a trash bin on its floor.
class WarehouseAndTrash : public StoreFixture {
protected:
    // StoreFixture::SetUp is not called, so no plain store is built first: the scene is built
    // once, with both zones in its JSON.
    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        BuildWithZones();
    }
    void BuildWithZones() {
        Build([](nlohmann::json& j) {
            j["objects"].push_back(nlohmann::json::parse(R"({"name": "Warehouse", "layer": 6, "position": [-3, 0.5, 4],
              "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1, 1.2]},
                             {"type": "Warehouse", "trigger": "/Warehouse"}]})"));
            j["objects"].push_back(nlohmann::json::parse(R"({"name": "TrashBin", "layer": 6, "position": [3, 0.4, 4],
              "components": [{"type": "BoxCollider", "size": [0.6, 0.8, 0.6]}, {"type": "TrashBin"}]})"));
        });
    }
    // A product without an entry reads as 0, so a missing entry and an empty one look the same
    // here.
    int Stock(int id) {
        for (const auto& p : Saver()->GetWarehouseProducts())
            if (p.ProductId == id) return p.ProductCount;
        return 0;
    }
    // Dropped from a little above the zone, as a throw lands (the box may be gone after).
    void DropOn(CardboxGeneral* box, float x) {
        // The zone's top is at y = 0.5 + 0.5 = 1.0 and the bin's at 0.4 + 0.4 = 0.8, so 1.3 starts
        // the box above either.
        box->transform()->SetPosition({x, 1.3f, 4});
        Seconds(1.5f);
    }
    // Held by reference: a box taken away is freed.
    template <class Box>
    static bool Gone(const engine::Ref<Box>& box) {
        return !box;
    }
};

TEST_F(WarehouseAndTrash, AGoodsBoxIsTakenInOnceWhateverTouchesTheZone) {
    auto* box = GoodsBox(1, 5, {0, 0.3f, 2});
    // An open box brings several colliders to the trigger, yet its 5 units must be counted once,
    // not once per contact.
    box->Open();  // its units show, with colliders of their own
    Frames(1);
    const engine::Ref<Cardbox> ref(box);
    DropOn(box, -3);
    EXPECT_EQ(Stock(1), 5);
    EXPECT_FALSE(ref) << "the box shrinks away";
    EXPECT_EQ(FloorBoxes(), 0);
    // Asking again for a box on its way out takes nothing.
    auto* other = GoodsBox(2, 4, {0, 0.3f, 2});
    auto* zone = scene->Find("Warehouse")->GetComponent<Warehouse>();
    EXPECT_TRUE(zone->TakeIn(other));
    // No frame has run since the first call, so the box still exists; counting it again would make
    // the stock 8.
    EXPECT_FALSE(zone->TakeIn(other));
    EXPECT_EQ(Stock(2), 4);
}

TEST_F(WarehouseAndTrash, FurnitureEmptyAndCarriedBoxesAreNotTakenIn) {
    const engine::Ref<CardboxGeneral> furniture(Env()->SpawnSingleCardbox(Catalogue::Main().GetFurnitureData(200)));
    DropOn(furniture.get(), -3);
    EXPECT_FALSE(Gone(furniture));
    const engine::Ref<Cardbox> empty(GoodsBox(3, 0, {0, 0.3f, 2}));
    // The refused furniture box still lies at x = -3, so this one falls a little aside, within the
    // zone's span of -3.6 to -2.4.
    DropOn(empty.get(), -3.2f);
    EXPECT_TRUE(Gone(empty)) << "an empty box goes without changing the stock";
    EXPECT_TRUE(Saver()->GetWarehouseProducts().empty());

    auto* carried = GoodsBox(4, 6, {0, 0.3f, 2});
    carried->Grab(true);
    auto* zone = scene->Find("Warehouse")->GetComponent<Warehouse>();
    EXPECT_FALSE(zone->TakeIn(carried));
    EXPECT_EQ(Stock(4), 0);
    EXPECT_EQ(carried->GetProductsNumber(), 6);
}

TEST_F(WarehouseAndTrash, AReloadAfterATakeInNeitherLosesNorDuplicatesUnits) {
    struct Case {
        const char* what;
        bool saveBeforeKill;  // some other change forces a save before the game dies
        int stock, boxes;
    };
    for (const Case c : {Case{"killed before any save", false, 0, 1}, Case{"killed after a forced save", true, 5, 0}}) {
        testing_support::StartFreshGame(folder.path());
        // Empties the folder so that the second case cannot read boxes or stock left by the first.
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(e.path());
        BuildWithZones();
        auto* box = GoodsBox(1, 5, {-3, 0.3f, 0});
        // Puts the box on disk before it is taken in; the first case gets its 5 units back from
        // this state.
        Env()->SaveCardboxes(true);
        ASSERT_TRUE(scene->Find("Warehouse")->GetComponent<Warehouse>()->TakeIn(box));
        // The dollar itself is not checked. The save it forces must hold the new stock and drop
        // the box together, or the sum below would be 0 or 10.
        if (c.saveBeforeKill) Saver()->IncreaseDollars(1);
        BuildWithZones();  // the next launch reads what reached the disk
        Env()->LoadCardboxes();
        const int units = FloorBoxes() ? Env()->GetAllCardboxes()[0]->GetProductsNumber() : 0;
        EXPECT_EQ(Stock(1), c.stock) << c.what;
        EXPECT_EQ(FloorBoxes(), c.boxes) << c.what;
        EXPECT_EQ(Stock(1) + units, 5) << c.what;
    }
}

TEST_F(WarehouseAndTrash, TheBinDestroysOnlyAnEmptyBoxThatIsNotCarried) {
    const engine::Ref<Cardbox> full(GoodsBox(1, 3, {0, 0.3f, 2}));
    DropOn(full.get(), 3);
    EXPECT_FALSE(Gone(full));
    // Clears the space over the bin for the empty box dropped later.
    full->transform()->SetPosition({0, 0.3f, 4});
    const engine::Ref<Cardbox> empty(GoodsBox(2, 0, {0, 0.3f, 2}));
    empty->Grab(true);
    // Carried into the bin, it stays in the hand.
    auto* bin = scene->Find("TrashBin")->GetComponent<TrashBin>();
    EXPECT_FALSE(empty->CanBeTrashed());
    empty->transform()->SetPosition({3, 0.5f, 4});
    Frames(10);
    EXPECT_FALSE(Gone(empty));
    // The box must be let go first, since a carried one is refused.
    Interaction()->LeaveGrabbed(empty.get());
    DropOn(empty.get(), 3);
    EXPECT_TRUE(Gone(empty));
    EXPECT_TRUE(bin->CanBeInteracted(Interaction())) << "the bin can be aimed at with a box in hand";
}

}  // namespace
