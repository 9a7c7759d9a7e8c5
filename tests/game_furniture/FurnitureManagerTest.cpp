// The furniture manager: the catalogues and their licences, a new piece out of its box,
// the end of a move, and the furniture the save holds, rebuilt at the next start.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/save/FurnitureDatabox.h"
#include "game/store/boxes/CardboxFurniture.h"
#include "game/store/furniture/DecorationFurniture.h"
#include "game/store/furniture/FixedReferencedPosition.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/Shelf.h"
#include "game_furniture/FurnitureRoom.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// Follows furniture from catalogue data to a placed piece with a record in the save. SquareYaw and
// the catalogue files are checked directly; the other tests run in the FurnitureRoom fixture,
// where Manager, Env, Shop and Saver work on the same pieces. A box from Env is grabbed and
// opened, the Manager lets the piece land and hands it to the player, and placing files it under a
// Shop parent and updates its record. Order counts: the landing needs simulated seconds, and the
// held piece needs a few frames before it is placed.
TEST(FurnitureHeading, ANewPieceStandsSquareToTheRoomAHalfGoingToTheEvenSide) {
    // Ties go to the even multiple of 90: 135 / 90 is 1.5 and gives 2, so 180, while 45 / 90 is
    // 0.5 and gives 0. The result is not wrapped, so 315 (3.5, to 4) yields 360 and not 0, and
    // -100 stays negative at -90.
    const std::pair<float, float> cases[] = {{135, 180}, {45, 0}, {225, 180}, {100, 90}, {-100, -90}, {315, 360}};
    for (const auto& [heading, yaw] : cases) EXPECT_FLOAT_EQ(FurnitureManager::SquareYaw(heading), yaw) << heading;
}

TEST(FurnitureContent, IdsAreUniqueAcrossFurnitureAndDecorationsAndEveryModelIsAPiece) {
    // Read from the files: the catalogue itself keeps only the first of two equal ids.
    std::set<int> ids;
    // One set serves both lists, so an id used once in each of them fails just like a repeat
    // within one list.
    for (const char* file : {"Catalogue/Furniture", "Catalogue/Decorations"}) {
        const nlohmann::json* list = engine::Resources::LoadJson(file);
        // Fatal, because the loop below dereferences the pointer and walks it as an array.
        ASSERT_TRUE(list && list->is_array()) << file;
        for (const auto& entry : *list)
            EXPECT_TRUE(ids.insert(entry.at("productId").get<int>()).second)
                << entry.value("name", "") << " repeats id " << entry.at("productId");
    }
    const Catalogue& catalogue = Catalogue::Main();
    for (const auto* list : {&catalogue.Furniture(), &catalogue.Decorations()})
        for (const FurnitureData* data : *list) {
            ASSERT_TRUE(data->ProductModel()) << data->AssetName();
            EXPECT_TRUE(data->ProductModel().RootHasComponent("Furniture")) << data->AssetName();
            // Furniture stores goods, so it is a cupboard; a decoration is one.
            const bool furniture = list == &catalogue.Furniture();
            // The list is recognised by its address, which works because Furniture() hands out a
            // reference to the same list each time.
            EXPECT_EQ(data->ProductModel().RootHasComponent("Cupboard"), furniture) << data->AssetName();
            EXPECT_EQ(data->ProductModel().RootHasComponent("DecorationFurniture"), !furniture) << data->AssetName();
        }
}

TEST_F(FurnitureRoom, EachPieceOfFurnitureIsUnlockedWithTheLicenceOfTheGoodsItStores) {
    Manager()->Init();
    const Catalogue& catalogue = Catalogue::Main();
    // Reads the licence through the catalogue entry, because Init writes its result into the
    // shared FurnitureData and not into a table of its own.
    const auto licence = [&](int id) { return catalogue.GetFurnitureData(id)->ProductLicense(); };
    EXPECT_EQ(licence(200), catalogue.GetLicense(400)) << "shelf: groceries";
    EXPECT_EQ(licence(201), catalogue.GetLicense(401)) << "fridge: dairy";
    EXPECT_EQ(licence(202), catalogue.GetLicense(402)) << "freezer: frozen";
    EXPECT_EQ(licence(203), catalogue.GetLicense(404)) << "fryer: hot food";
    EXPECT_EQ(licence(206), catalogue.GetLicense(405)) << "vehicle spot: vehicles";
    EXPECT_EQ(catalogue.GetFurnitureData(300)->ProductLicense(), nullptr) << "decorations are not touched";

    // A piece no licence stores goods for: the first licence, and one warning for content.
    const auto odd = Catalogue::FromJson(nlohmann::json::parse(R"({"Furniture": [{"name": "TireRack",
        "productId": 250, "storageType": "TiresAndRimsRack", "productModelName": "Furniture/Shelf"}]})"));
    // Init walks the manager's own list, so swapping that list is enough to feed it the odd piece;
    // the main catalogue stays as it was.
    Manager()->AllFurnitureData = odd->Furniture();
    engine::LogCapture log;
    // Run twice on purpose: the count of 1 below shows that a repeated Init does not log the same
    // warning again.
    Manager()->Init();
    Manager()->Init();
    EXPECT_EQ(odd->Furniture()[0]->ProductLicense(), ProductManager::Instance()->LicensedProducts.front());
    EXPECT_EQ(log.Count("furniture TireRack: no licence lists goods it stores"), 1);
}

TEST_F(FurnitureRoom, APieceOutOfItsBoxLandsAheadGrowsAndIsPlacedAsNew) {
    const FurnitureData* shelf = Catalogue::Main().GetFurnitureData(200);
    auto* box = dynamic_cast<CardboxFurniture*>(Env()->SpawnCardbox(shelf->CardboxModel(), shelf, 1));
    ASSERT_TRUE(box);
    // The raw pointer would dangle once the box is destroyed, while the Ref turns false, which is
    // what the end of the test checks.
    const engine::Ref<CardboxFurniture> boxRef(box);
    box->Grab(true);
    testing_support::NoticeRecorder placed(Manager()->OnNewFurniturePlaced);
    // Position and heading are taken before the box opens, since the landing point is worked out
    // from them: p plus f times forwardDifference, at floor height.
    const engine::Vec3 p = Body()->transform()->position();
    const engine::Vec3 f = Body()->transform()->forward();
    box->Open();
    Seconds(0.1f + 0.2f);  // the box's delay, then halfway through the jump
    Furniture* piece = Manager()->gameObject()->GetComponentInChildren<Furniture>();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->furnitureData, shelf);
    EXPECT_FALSE(piece->grabbed);
    EXPECT_FALSE(piece->CanInteract) << "not tappable while it lands";
    EXPECT_LT(piece->transform()->localScale().x, 1.f);
    // That makes 0.55 s since the box was opened, just past the 0.1 s delay plus the 0.4 s jump,
    // so the piece is full size and held.
    Seconds(0.25f);
    ASSERT_TRUE(piece->grabbed) << "placement mode 0.4 s after the spawn";
    EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 1.f);
    EXPECT_TRUE(piece->GetComponent<FixedReferencedPosition>());
    const engine::Vec3 at = piece->transform()->position();
    EXPECT_NEAR(at.x, p.x + f.x * Manager()->forwardDifference, 0.01f);
    EXPECT_NEAR(at.z, p.z + f.z * Manager()->forwardDifference, 0.01f);
    EXPECT_NEAR(at.y, 0.f, 0.01f);
    Frames(3);
    ASSERT_TRUE(piece->canPlace);
    Interaction()->PerformAction(ActionType::PLACE);
    // Fatal, since back() on an empty list of calls is undefined.
    ASSERT_EQ(placed.count(), 1);
    EXPECT_EQ(placed.calls().back(), std::tuple(piece, true));
    // Emptied before it goes, so nothing written before the end of the frame holds the piece twice.
    EXPECT_FALSE(box->hasFurniture);
    Frames(1);
    EXPECT_FALSE(boxRef) << "the emptied box is gone";
    EXPECT_EQ(piece->transform()->parent(), Shop()->CupboardsParent->transform());
    // The component that ties the held piece to its reference goes away on placing; left on, it
    // would mark the piece as still being carried.
    EXPECT_FALSE(piece->GetComponent<FixedReferencedPosition>());
}

// The save the place writes at once holds the piece and no box still holding it, so the
// next start gives one piece, where it was put.
TEST_F(FurnitureRoom, APlacedPieceIsFoundAgainAfterARestartAndItsBoxIsNot) {
    const FurnitureData* shelf = Catalogue::Main().GetFurnitureData(200);
    Env()->SaveCardboxes(false);
    // The count of shelf records before the purchase; it gives both the slot expected for the new
    // piece and the number of cupboards after the restart.
    const size_t starting = Saver()->LoadShelves().size();
    auto* box = dynamic_cast<CardboxFurniture*>(Env()->SpawnCardbox(shelf->CardboxModel(), shelf, 1));
    box->Grab(true);
    Env()->SaveCardboxes(false);  // the timed save saw the box holding its piece
    box->Open();
    // Longer than the 0.5 s of delay and jump, so the piece is already in placement mode when the
    // body turns.
    Seconds(0.6f);
    Body()->transform()->SetEulerAngles({0, 30, 0});
    Frames(20);
    Furniture* piece = Manager()->SpawnedFurniture.get();
    ASSERT_TRUE(piece && piece->canPlace);
    Place();
    const engine::Vec3 at = piece->transform()->position();
    const engine::Quat turned = piece->transform()->rotation();
    // Slots count from 0, so with n records in slots 0 to n - 1 the new piece gets slot n.
    const int slot = piece->furnitureId;
    EXPECT_EQ(slot, static_cast<int>(starting)) << "after the new game's starting shelves";
    for (const auto& record : Saver()->LoadCardboxes())
        EXPECT_NE(record.ProductType, ProductType::Furniture) << "the box of the placed piece";

    // Pointers into the old room are not used past this point; the position, rotation and slot
    // copied above are what the rebuilt piece is compared with.
    Build(Room);  // the next start, from the files on disk
    Manager()->SpawnFurnitureObjects();
    Cupboard* found = nullptr;
    for (const auto& cup : Shop()->cupboards)
        if (cup && cup->furnitureId == slot) found = cup.get();
    ASSERT_TRUE(found);
    EXPECT_EQ(Shop()->cupboards.size(), starting + 1);
    EXPECT_EQ(found->furnitureData, shelf);
    EXPECT_LT(glm::distance(found->transform()->position(), at), 1e-3f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(found->transform()->rotation(), turned)), 1.f, 1e-4f);
    EXPECT_EQ(FloorBoxes(), 0);
}

TEST_F(FurnitureRoom, AReplacedDecorationIsReportedAsMovedAndKeepsItsSlot) {
    const FurnitureData* plantData = Catalogue::Main().GetFurnitureData(300);
    auto* box = dynamic_cast<CardboxFurniture*>(Env()->SpawnCardbox(plantData->CardboxModel(), plantData, 1));
    box->Grab(true);
    box->Open();
    Seconds(0.6f);
    Furniture* plant = Manager()->SpawnedFurniture.get();
    ASSERT_TRUE(dynamic_cast<DecorationFurniture*>(plant));
    Place();
    ASSERT_EQ(plant->furnitureId, 0);
    EXPECT_EQ(Shop()->decorationsFurniture.size(), 1u);

    testing_support::NoticeRecorder placed(Manager()->OnNewFurniturePlaced);
    Move(plant);
    HoldAt({-2, 0.0005f, 3.5f}, 90);
    Frames(3);
    Place();
    EXPECT_EQ(placed.calls().back(), std::tuple(plant, false));
    // The number stays 1 because a move writes over the piece's own record; taking a new slot
    // would make it 2 and leave a second plant in the save.
    EXPECT_EQ(*Saver()->data.Get<int>("Decoration", "Decoration", "DecorationNumber"), 1);
    const auto saved = Saver()->DecorationsToLoad();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].FurnitureIndex, 0);
    EXPECT_LT(glm::distance(saved[0].FurniturePosition, engine::Vec3(-2, 0.0005f, 3.5f)), 1e-3f);
    EXPECT_EQ(plant->transform()->parent(), Shop()->DecorationsParent->transform()) << "filed again after the move";
    // Still one entry: filing the piece again must not list it twice.
    EXPECT_EQ(Shop()->decorationsFurniture.size(), 1u);
}

TEST_F(FurnitureRoom, WhileAPieceIsMovedSavesKeepWhereItStood) {
    Furniture* rack = Piece("Furniture/Shelf", {-3, 0.0005f, 2.5f});
    Shop()->AddNewFurnitureIfNeeded(rack);
    rack->SaveData(true);
    const auto savedAt = [&] {
        for (const auto& record : Saver()->LoadShelves())
            if (record.FurnitureIndex == rack->furnitureId) return record.FurniturePosition;
        // Returned when no record has the piece's slot. It lies far from both spots used here, so
        // a missing record fails either distance check.
        return engine::Vec3(-100);
    };
    Move(rack);
    HoldAt({2, 0.0005f, 3}, 90);
    Frames(3);
    // Makes sure the piece really has left its spot, by about 5 units here; otherwise the check on
    // the saved position would prove nothing.
    ASSERT_GT(glm::distance(rack->transform()->position(), engine::Vec3(-3, 0.0005f, 2.5f)), 1.f);
    Env()->SaveData(false);  // the timed save
    Saver()->SaveData();
    EXPECT_LT(glm::distance(savedAt(), engine::Vec3(-3, 0.0005f, 2.5f)), 1e-3f);
    Place();
    EXPECT_LT(glm::distance(savedAt(), engine::Vec3(2, 0.0005f, 3)), 1e-3f);
}

TEST_F(FurnitureRoom, SavedFurnitureComesBackAndRecordsThatCannotAreLeftInTheSave) {
    // A decoration whose model is a cupboard, listed as a decoration only.
    const auto odd = Catalogue::FromJson(nlohmann::json::parse(R"({"Decorations": [{"name": "ShelfLike",
        "productId": 399, "storageType": "None", "productModelName": "Furniture/Shelf"}]})"));
    // Added to the manager's decoration list alone, so shelf record 7 can be rebuilt only if shelf
    // records are looked up among decorations too.
    Manager()->AllDecorationData.push_back(odd->Decorations()[0]);
    ShelfDatabox shelfOfDecoration(7, 399, {-3, 0.0005f, 2}, {0, 0, 0});
    ShelfDatabox plantAsShelf(8, 300, {0, 0.0005f, 3}, {0, 0, 0});
    ShelfDatabox unknown(9, 12345, {1, 0.0005f, 3}, {0, 0, 0});
    ShelfDatabox stocked(10, 200, {3, 0.0005f, 2}, {0, 180, 0});
    // Four goods of product 1 on shelf 0, which the loop over the cupboards counts after loading.
    stocked.AddProduct(1, 4, 0);
    // A reference into the save data, so the assignment below changes the stored number itself;
    // the old value is copied first for the count at the end.
    int& shelves = *Saver()->data.Get<int>("Shelves", "Shelves", "ShelvesNumber");
    const int before = shelves;
    // One past the highest slot used, 10. The slots between the starting shelves and 7 have no
    // record, so loading also has to get past gaps.
    shelves = 11;
    for (const ShelfDatabox* r : {&shelfOfDecoration, &plantAsShelf, &unknown, &stocked})
        Saver()->data.Add("Shelves", "Shelves", "Shelf_" + std::to_string(r->FurnitureIndex), *r);
    int& decorations = *Saver()->data.Get<int>("Decoration", "Decoration", "DecorationNumber");
    decorations = 2;
    // Id 200 is a piece of furniture, so this record has to be skipped, while the one in slot 1
    // still loads.
    Saver()->data.Add("Decoration", "Decoration", "Decoration_0",
                      DecorationDatabox(0, 200, {2, 0.0005f, 4}, {0, 0, 0}));
    Saver()->data.Add("Decoration", "Decoration", "Decoration_1",
                      DecorationDatabox(1, 301, {-1, 0.0005f, 4}, {0, 90, 0}));

    engine::LogCapture log;
    Manager()->SpawnFurnitureObjects();
    const auto ids = [&] {
        std::set<int> out;
        for (const auto& cup : Shop()->cupboards) out.insert(cup->furnitureId);
        return out;
    }();
    EXPECT_TRUE(ids.count(7)) << "a shelf record of a decoration whose model is a cupboard";
    EXPECT_FALSE(ids.count(8)) << "a plant is no cupboard";
    EXPECT_TRUE(log.Contains("saved shelf 8: the model Decorations/Plant of Plant is not a cupboard"));
    EXPECT_FALSE(ids.count(9)) << "unknown type";
    ASSERT_TRUE(ids.count(10));
    // Of the four added records only 7 and 10 become cupboards, on top of the starting ones.
    EXPECT_EQ(static_cast<int>(ids.size()), before + 2);
    EXPECT_TRUE(log.Contains("Loaded productS: 1"));
    for (const auto& cup : Shop()->cupboards) {
        if (cup->furnitureId == 10) { EXPECT_EQ(cup->Shelves()[0]->Products().size(), 4u); }
    }
    ASSERT_EQ(Shop()->decorationsFurniture.size(), 1u) << "a decoration record of a furniture id is skipped";
    // The decoration keeps slot 1 although slot 0 was skipped; renumbering it would tie it to the
    // wrong record.
    EXPECT_EQ(Shop()->decorationsFurniture[0]->furnitureId, 1);
    EXPECT_EQ(Shop()->decorationsFurniture[0]->furnitureData, Catalogue::Main().GetFurnitureData(301));

    // The skipped records stay, and their slots are never handed out again.
    EXPECT_TRUE(Saver()->data.HasValue("Shelves", "Shelves", "Shelf_8"));
    EXPECT_TRUE(Saver()->data.HasValue("Shelves", "Shelves", "Shelf_9"));
    Furniture* rack = Piece("Furniture/Shelf", {-3, 0.0005f, 4});
    rack->SaveData(false);
    // The new slot is the stored number, 11, so its record comes after Shelf_10 and overwrites
    // neither Shelf_8 nor Shelf_9.
    EXPECT_EQ(rack->furnitureId, 11);
}

}  // namespace
