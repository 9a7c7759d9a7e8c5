/*
 * Tests how shelves hold goods: which spot the next unit gets, which arrangement of spots a
 * product uses, which products a shelf accepts, and what becomes of price labels and decorations
 * as stock comes and goes. Most tests work on the four-level rack from SetUp and fill it with Put,
 * which takes the same steps as a box. Others follow a unit further: bought by a customer,
 * restored from a save, or moved between shelf and box with both saved together. The last two
 * cover the actions a shelf offers and the fridge door that answers its focus.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/random/Random.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/PickupProductsFromShelfAddon.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelfPlacing.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"

using namespace game;

namespace {

// Products of the catalogue by what the tests need of them.
constexpr int kCereal = 1;  // shelf goods, 4x3x1, medium box
constexpr int kPasta = 3;   // shelf goods, 4x2x1, small box
constexpr int kMilk = 9;    // fridge goods
constexpr int kPizza = 15;  // freezer goods, 5x1x2: the shelf rack has no such arrangement

class Shelves : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        rack = PlaceCupboard("Shelf", {0, 0, -3});
        // A fatal failure in SetUp keeps the test body from running, so the tests may use levels 0
        // to 3 without checking.
        ASSERT_NE(rack, nullptr);
        ASSERT_EQ(rack->Shelves().size(), 4u);
    }
    Shelf* Level(int i) { return rack->Shelves()[static_cast<size_t>(i)].get(); }
    ShopProduct* Unit(int id) { return ProductManager::Instance()->SpawnProduct(Product(id)); }
    // What a box does to put one unit down: the next spot, then the unit onto it.
    engine::GameObject* Put(Shelf* shelf, ShopProduct* unit) {
        // Asking for a spot does not reserve it; AddProduct with that spot does. Asking for
        // several spots before adding units would return the same one again. A null result means
        // the shelf is full, and the unit is then left unplaced for the caller to deal with.
        engine::GameObject* spot = shelf->GetNextSpot(unit->GetProductData());
        if (!spot) return nullptr;
        shelf->AddProduct(unit, spot, false, false);
        unit->PlaceOnSpot(spot, ShopProduct::Location::OnShelf, 0, true, true);
        return spot;
    }
    // The lists may still hold references to labels that have been destroyed. Those test false, so
    // only living labels are counted.
    int LabelsOf(int id) {
        const auto it = Env()->priceLabels.find(Product(id));
        if (it == Env()->priceLabels.end()) return 0;
        return static_cast<int>(
            std::count_if(it->second.begin(), it->second.end(), [](const auto& l) { return static_cast<bool>(l); }));
    }
    // The open box of `id` with `units` in the player's hands.
    Cardbox* HeldBox(int id, int units) {
        Cardbox* box = GoodsBox(id, units, {0, 1, -1});
        box->Open();
        box->Grab(true);
        return box;
    }

    Cupboard* rack = nullptr;
};

TEST_F(Shelves, TwelveUnitsFillTheSpotsAndATakenOneFreesExactlyItsSpot) {
    Shelf* shelf = Level(0);
    std::vector<engine::GameObject*> spots;
    for (int i = 0; i < 12; ++i) spots.push_back(Put(shelf, Unit(kCereal)));
    ASSERT_EQ(std::count(spots.begin(), spots.end(), nullptr), 0);
    // The set drops duplicates, so a size of 12 proves that no two units share a spot.
    EXPECT_EQ(std::set<engine::GameObject*>(spots.begin(), spots.end()).size(), 12u);
    EXPECT_EQ(shelf->GetNextSpot(Product(kCereal)), nullptr) << "every spot is taken";

    // The unit taken back from the middle leaves its spot, the next unit takes that one.
    ShopProduct* middle = shelf->Products()[5];
    // Units are listed in the order they were placed, so the unit at index 5 stands on spots[5].
    // RemoveProduct only takes it off the shelf; the object has to be destroyed separately.
    shelf->RemoveProduct(middle);
    engine::Destroy(middle->gameObject());
    EXPECT_EQ(shelf->GetNextSpot(Product(kCereal)), spots[5]);
    EXPECT_EQ(Put(shelf, Unit(kCereal)), spots[5]);
    EXPECT_EQ(shelf->GetNextSpot(Product(kCereal)), nullptr);
}

TEST_F(Shelves, TheArrangementFollowsThePlacingTypeAndFallsBackToTheFirst) {
    // Looks an arrangement up by the name of its type and gives an empty list if the shelf has
    // none. The callers use front() on the result, so the name must exist on the rack.
    const auto spotsOf = [&](Shelf* shelf, const char* type) {
        for (const auto& p : shelf->ShelfPlacings)
            if (std::string(ToString(p->PlacingType)) == type) return p->spots;
        return std::vector<engine::Ref<engine::GameObject>>{};
    };
    EXPECT_EQ(Put(Level(0), Unit(kPasta)), spotsOf(Level(0), "Front_4x2x1").front().get());
    // The shelf takes over the spots of its product's arrangement: 4 x 2 x 1 gives 8.
    EXPECT_EQ(Level(0)->productSpots.size(), 8u);
    // The rack offers nothing for stacked pizzas: the default grid of 12 takes them.
    EXPECT_EQ(Put(Level(1), Unit(kPizza)), spotsOf(Level(1), "Default_Front_4x3x1").front().get());
    EXPECT_EQ(Level(1)->productSpots.size(), 12u);
}

TEST_F(Shelves, AShelfTakesOnlyWhatItsCupboardStoresAndOneProductAtATime) {
    // Gives level 1 a current product, while level 0 stays empty for the first two cases.
    Put(Level(1), Unit(kCereal));
    struct Case {
        int shelf, product;
        bool can;
    };
    const std::vector<Case> cases = {
        {0, kCereal, true},  // empty shelf, shelf goods
        {0, kMilk, false},   // fridge goods on a plain rack
        {1, kCereal, true},  // more of the same
        {1, kPasta, false},  // another product
    };
    for (const auto& c : cases) {
        ShopProduct* u = Unit(c.product);
        EXPECT_EQ(Level(c.shelf)->CanPlaceProduct(u), c.can) << "shelf " << c.shelf << " product " << c.product;
        // CanPlaceProduct only answers the question, so the unit belongs to no shelf and is
        // cleared away here.
        engine::Destroy(u->gameObject());
    }
}

TEST_F(Shelves, TheLastUnitTakesTheLabelAndTheKindAwaySoAnotherProductFits) {
    Shelf* shelf = Level(2);
    Put(shelf, Unit(kCereal));
    Put(shelf, Unit(kCereal));
    ASSERT_TRUE(shelf->priceLabel);
    // A reference of its own, because the shelf's field may be cleared while the test still has to
    // see whether the label object is gone.
    const engine::Ref<PriceLabel> label = shelf->priceLabel;
    EXPECT_EQ(LabelsOf(kCereal), 1) << "one label a shelf, not one a unit";
    shelf->RemoveLastProduct();
    EXPECT_TRUE(label);
    // The first removal leaves one unit, so the label stays. This one empties the shelf, which
    // destroys the label and clears the current product, and that in turn lets pasta in.
    shelf->RemoveLastProduct();
    Frames(1);
    EXPECT_FALSE(label);
    EXPECT_EQ(LabelsOf(kCereal), 0);
    EXPECT_EQ(shelf->CurrentProductType(), nullptr);
    ShopProduct* pasta = Unit(kPasta);
    EXPECT_TRUE(shelf->CanPlaceProduct(pasta));
}

TEST_F(Shelves, ASpotDecorationIsMadeOnceAndStaysThroughSalesAndRefills) {
    Shelf* shelf = Level(0);
    shelf->spotDecoration = engine::Prefab("_Prefabs/Money/Note");
    engine::GameObject* spot = Put(shelf, Unit(kCereal));
    // Counts the spot's children by name, because the unit standing there is a child of the same
    // spot.
    const auto decorations = [&] {
        int n = 0;
        for (engine::Transform* c : spot->transform()->children())
            if (c->gameObject()->name() == Shelf::decorationName) ++n;
        return n;
    };
    EXPECT_EQ(decorations(), 1);
    for (int sale = 0; sale < 3; ++sale) {
        // RemoveLastProduct is the customer's way and leaves the decoration in place. If each Put
        // made a new one, three sales and refills would bring the count to 4.
        engine::Destroy(shelf->RemoveLastProduct()->gameObject());  // a customer takes it
        Frames(1);
        EXPECT_EQ(Put(shelf, Unit(kCereal)), spot);
    }
    EXPECT_EQ(decorations(), 1);
    // Taken back by the player, the unit's spot loses its decoration.
    shelf->RemoveProduct(shelf->Products()[0]);
    Frames(1);
    EXPECT_EQ(decorations(), 0);
}

TEST_F(Shelves, ACustomerTakesTheLastPlacedUnitOfAShelfItCanAfford) {
    ShelvesList* part = rack->ShelvesParts[0].get();
    // The price decides who can be bought from: five times the market price rules the cereal out,
    // while half the market price below makes the pasta affordable.
    Saver()->SetProductPrice(kCereal, Product(kCereal)->MarketPrice() * 5);  // far too dear
    Put(Level(0), Unit(kCereal));
    EXPECT_EQ(part->GetRandomProductToBuy(), nullptr) << "the only stocked shelf is too dear";
    Saver()->SetProductPrice(kPasta, Product(kPasta)->MarketPrice() * 0.5f);
    Put(Level(3), Unit(kPasta));
    ShopProduct* last = Unit(kPasta);
    Put(Level(3), last);
    // Fixes the random sequence so that each run makes the same choices.
    engine::Random::Seed(7);
    for (int i = 0; i < 2; ++i) {
        // The call also takes the unit off its shelf. Two calls therefore use up both pasta units,
        // the last placed first, and the third finds nothing affordable.
        ShopProduct* taken = part->GetRandomProductToBuy();
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->GetProductData(), Product(kPasta));
        if (i == 0) { EXPECT_EQ(taken, last); }
    }
    EXPECT_EQ(part->GetRandomProductToBuy(), nullptr);
    EXPECT_EQ(Level(0)->Products().size(), 1u) << "the dear shelf keeps its unit";
}

TEST_F(Shelves, ARestorePutsUnitsOnTheSavedShelvesOnlyAndNoMoreThanTheyHold) {
    // Two groups of two shelves: the save's shelf index runs through the groups in order.
    auto* go = scene->CreateGameObject("TwoGroups", Shop()->CupboardsParent->transform());
    // Indexes 0 and 1 belong to the first group, 2 and 3 to the second, so saved shelf 2 is
    // parts[1]->Shelves[0].
    std::vector<ShelvesList*> parts;
    for (int p = 0; p < 2; ++p) {
        auto* part = scene->CreateGameObject("Part", go->transform())->AddComponent<ShelvesList>();
        for (int s = 0; s < 2; ++s) {
            auto* shelf = scene->CreateGameObject("Shelf", part->transform())->AddComponent<Shelf>();
            auto* placing = scene->CreateGameObject("Grid", shelf->transform())->AddComponent<ShelfPlacing>();
            for (int i = 0; i < 6; ++i)
                placing->spots.emplace_back(scene->CreateGameObject("Spot", placing->transform()));
            shelf->ShelfPlacings.emplace_back(placing);
            part->Shelves.emplace_back(shelf);
        }
        parts.push_back(part);
    }
    auto* cup = go->AddComponent<Cupboard>();
    cup->furnitureData = Catalogue::Main().GetFurnitureData(200);
    for (auto* p : parts) cup->ShelvesParts.emplace_back(p);
    // Runs once both groups are attached, since the shelf index used by AddProducts counts across
    // them.
    cup->InitAllShelves();

    engine::LogCapture log;
    // The arguments are product, units and shelf index.
    cup->AddProducts(kCereal, 3, 0);
    cup->AddProducts(kPasta, 9, 2);  // more than the 6 spots
    cup->AddProducts(kPasta, 2, 7);  // no such shelf
    cup->AddProducts(9999, 2, 1);    // no such product
    EXPECT_EQ(cup->Shelves()[0]->Products().size(), 3u);
    // The unknown product 9999 was meant for this shelf and leaves it empty.
    EXPECT_EQ(cup->Shelves()[1]->Products().size(), 0u);
    // Of the 9 saved units 6 find a spot; the other 3 are dropped and the log says so.
    EXPECT_EQ(parts[1]->Shelves[0]->Products().size(), 6u);
    EXPECT_EQ(parts[1]->Shelves[1]->Products().size(), 0u);
    EXPECT_TRUE(log.Contains("9 units of Pasta_Pastella saved for 6 spots"));
    EXPECT_TRUE(log.Contains("no shelf 7"));
    // Every restored unit stands on a spot of its own.
    std::set<engine::GameObject*> used;
    for (ShopProduct* u : parts[1]->Shelves[0]->Products()) used.insert(u->MySpot());
    EXPECT_EQ(used.size(), 6u);
    // A missing spot would count as one member of the set, so the null check is needed beside the
    // size.
    EXPECT_EQ(used.count(nullptr), 0u);
}

TEST_F(Shelves, AUnitPlacedFromABoxAndOneTakenBackAreSavedWithTheBoxInOneState) {
    // What the save holds: units on the rack's first shelf, units in the one box.
    const auto saved = [&] {
        const auto boxes = Saver()->LoadCardboxes();
        int onShelf = 0;
        for (const auto& shelf : Saver()->LoadShelves())
            if (shelf.FurnitureTypeId == 200 && !shelf.Products.empty()) onShelf = shelf.Products[0].productCount;
        return std::pair{onShelf, boxes.size() == 1 ? boxes[0].ProductsNumber : -1};
    };
    Cardbox* box = HeldBox(kCereal, 3);
    Env()->SaveCardboxes(false);  // the box as the last timed save saw it
    box->PlaceItem(Level(0));
    box->PlaceItem(Level(0));
    ASSERT_EQ(Level(0)->Products().size(), 2u);
    // Any forced save (a sale, a price) writes both records as they stand now.
    Saver()->SaveData();
    // Two units on the shelf and one in the box. Had the box record kept its earlier state, the
    // save would show 2 and 3, five units out of three.
    EXPECT_EQ(saved(), std::pair(2, 1));
    Seconds(0.6f);
    // Takes one unit back: the shelf goes from 2 to 1 and the box from 1 to 2.
    ASSERT_TRUE(PickupProductsFromShelfAddon::TryPickupProductFromShelf(Level(0)->Products().back()));
    EXPECT_EQ(box->GetProductsNumber(), 2);
    Saver()->SaveData();
    // Building again starts from the save, so the last check also shows that loading leaves the
    // records as they were.
    Build();
    EXPECT_EQ(saved(), std::pair(1, 2)) << "3 units in all, as before";
}

TEST_F(Shelves, ATakenBackUnitGoesOnlyIntoABoxOfItsModelThatHasASpotFree) {
    Put(Level(0), Unit(kCereal));
    ShopProduct* onShelf = Level(0)->Products()[0];
    struct Case {
        const char* name;
        const char* model;    // the template the held box is made from
        const char* renamed;  // its object's name, if changed
        int spotsLeft;        // spots kept in the box; -1 all
        bool taken;
    };
    // The box is judged by the template it was made from, not by its object's name. The renamed
    // medium box still takes the unit, while the large one fails even though it is called
    // Cardbox_Medium. The last case cuts the box down to 3 spots for its 3 units.
    const std::vector<Case> cases = {
        {"its own model", "_Prefabs/Cardbox_Medium", nullptr, -1, true},
        {"its own model under another name", "_Prefabs/Cardbox_Medium", "Box", -1, true},
        {"another model named like its own", "_Prefabs/Cardbox_Large", "Cardbox_Medium (1)", -1, false},
        {"its own model with every spot taken", "_Prefabs/Cardbox_Medium", nullptr, 3, false},
    };
    for (const auto& c : cases) {
        auto* box = dynamic_cast<Cardbox*>(Env()->SpawnCardbox(engine::Prefab(c.model), Product(kCereal), 3));
        ASSERT_NE(box, nullptr) << c.name;
        if (c.renamed) box->gameObject()->SetName(c.renamed);
        if (c.spotsLeft >= 0) box->spots.resize(static_cast<size_t>(c.spotsLeft));
        box->Open();
        box->Grab(true);
        EXPECT_EQ(PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(onShelf, Interaction()), c.taken)
            << c.name;
        // The shelf's own check looks at free spots and not at the model, so it says yes for the
        // large box where the check on the unit says no.
        EXPECT_EQ(Level(0)->CheckCanGetProductFromThisShelf(Interaction()), c.spotsLeft < 0) << c.name;
        EXPECT_EQ(PickupProductsFromShelfAddon::TryPickupProductFromShelf(onShelf), c.taken) << c.name;
        EXPECT_EQ(box->GetProductsNumber(), c.taken ? 4 : 3) << c.name;
        // The unit has gone into the box, so the old pointer must not be used again. A new unit
        // goes on the shelf to give the next case the same start.
        if (c.taken) {
            Frames(1);
            onShelf = Unit(kCereal);
            Put(Level(0), onShelf);
        }
        // Released before it is destroyed, so the player does not go on holding a box that is
        // gone.
        Interaction()->LeaveGrabbed(box);
        engine::Destroy(box->gameObject());
        Frames(1);
    }
    EXPECT_EQ(Level(0)->Products().size(), 1u);
}

TEST_F(Shelves, AShelfOffersPuttingOnOnlyToAnOpenBoxWithUnitsAndMovingAfterTheTutorial) {
    Shelf* shelf = Level(0);
    const ActionData move{ActionType::MOVE, "ACTION_MOVE"}, putOn{ActionType::PUT_ON, "ACTION_PUT_ON"};
    // The map stores pointers to the two local actions above. It is cleared at the end of the test
    // so that none outlives them.
    Interaction()->actionsMap = {{ActionType::MOVE, &move}, {ActionType::PUT_ON, &putOn}};
    // USE stands for no action at all here, as it is not in the map.
    const auto focusAction = [&] {
        const ActionData* a = shelf->GetDefaultAction(Interaction());
        return a ? a->actionType : ActionType::USE;
    };
    EXPECT_EQ(focusAction(), ActionType::MOVE);
    // Moving is the action shown, but a tap does nothing with empty hands; it takes a long press.
    EXPECT_FALSE(shelf->CanBeInteracted(Interaction()));
    EXPECT_TRUE(shelf->SupportsLongClick()) << "empty hands may move the cupboard";
    Cardbox* box = GoodsBox(kCereal, 2, {0, 1, -1});
    box->Grab(true);
    EXPECT_EQ(focusAction(), ActionType::MOVE) << "a closed box";
    EXPECT_FALSE(shelf->SupportsLongClick());
    box->Open();
    // Opening the box is the one change since the last check, and it turns the offer from moving
    // to putting on.
    EXPECT_EQ(focusAction(), ActionType::PUT_ON);
    EXPECT_TRUE(shelf->CanBeInteracted(Interaction()));
    // The long press to move it is hinted only past the tutorial's step 11.
    EXPECT_FALSE(shelf->ShouldDisplayLongClickInteractionHint());
    // Twelve steps, because step 11 itself is not yet enough.
    for (int i = 0; i < 12; ++i) Saver()->IncreaseTutorialStep();
    EXPECT_TRUE(shelf->ShouldDisplayLongClickInteractionHint());
    Interaction()->actionsMap.clear();
}

TEST_F(Shelves, TheFridgeDoorOpensWhileOneOfItsShelvesIsInFocus) {
    Cupboard* fridge = PlaceCupboard("Fridge", {3, 0, -3});
    ASSERT_NE(fridge, nullptr);
    engine::Transform* door = scene->Find("Store/Cupboards/Fridge/Door/Pivot")->transform();
    // Brings the angle into -180 to 180: a yaw of 255 reads as -105, and 359.9 reads as about
    // -0.1, so the closed door can be compared with 0.
    const auto doorYaw = [&] { return std::remainder(door->localEulerAngles().y, 360.f); };
    // The outline stands for focus: switching it on for one shelf swings the whole cupboard's door
    // open, and switching it off closes it. Each swing gets 0.4 s to finish.
    fridge->Shelves()[1]->ShowOutline(true);
    Seconds(0.4f);
    EXPECT_NEAR(doorYaw(), -105.f, 1.f) << "towards the customer";
    fridge->Shelves()[1]->ShowOutline(false);
    Seconds(0.4f);
    EXPECT_NEAR(doorYaw(), 0.f, 1.f);
}

}  // namespace
