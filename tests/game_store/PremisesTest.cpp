/*
 * Tests the store as a built scene: where the back wall stands for the sections bought, which
 * checkout gets the next client, what furniture and goods the Shop lists, what a save writes and
 * how the sign opens and closes. The fixture's helpers assemble checkouts and cupboards from bare
 * game objects and file them with the Shop. The tests then change one thing and read the result
 * back through Shop, Env or Saver. Purchases are counted in the Saver first and reach the wall
 * through UpdateSize. Effects that take time are checked after Seconds has run the scene on.
 */
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/SectionData.h"
#include "game/people/StoreClient.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/furniture/DecorationFurniture.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/OpenShop.h"
#include "game/store/premises/PlateModel.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

class Premises : public StoreFixture {
protected:
    float WallZ() { return Shop()->MovableWall->transform()->position().z; }
    // Counts up only: after SetSections(3), SetSections(1) changes nothing. Cases that share a
    // scene must therefore come in ascending order.
    void SetSections(int n) {
        while (Saver()->GetStoreEnlargements() < n) Saver()->IncreaseStoreEnlargements();
    }
    // A path from the shop floor to a point the back wall closes off today.
    engine::NavMeshPathStatus PathBehindTheWall() {
        engine::NavMeshPath path;
        // The wall stands at z 0 with no section bought and at z -3 with one, so the target at z
        // -2 starts out beyond the wall and ends up inside it.
        engine::NavMesh::CalculatePath({0, 0, 5}, {0, 0, -2}, engine::NavMesh::AllAreas, path);
        return path.status;
    }
    // The slots are made before the clients join, because each queued client is given one of
    // queuePositions as its queueSlot. The checkout is added to Shop()->checkouts by hand, since
    // GetBestCheckout and RemoveFromCheckout are asked of the Shop.
    Checkout* AddCheckout(int slots, int queued) {
        auto* go = scene->CreateGameObject("Checkout", scene->Find("Store/Checkouts")->transform());
        auto* c = go->AddComponent<Checkout>();
        for (int i = 0; i < slots; ++i)
            c->queuePositions.emplace_back(scene->CreateGameObject("Slot", go->transform()));
        for (int i = 0; i < queued; ++i) c->AddToQueue(scene->CreateGameObject("Client")->AddComponent<StoreClient>());
        Shop()->checkouts.emplace_back(c);
        return c;
    }
    // A cupboard of `furnitureId` with one group of `shelves` shelves, filed in the store.
    Cupboard* AddCupboard(int furnitureId, int shelves) {
        // The shelves go into the group and the group into the cupboard before InitAllShelves, so
        // that cup->Shelves() can reach them afterwards. Filing the cupboard comes last, once its
        // data and shelves are complete.
        auto* go = scene->CreateGameObject("Cupboard");
        auto* part = scene->CreateGameObject("Part", go->transform())->AddComponent<ShelvesList>();
        for (int i = 0; i < shelves; ++i)
            part->Shelves.emplace_back(scene->CreateGameObject("Shelf", part->transform())->AddComponent<Shelf>());
        auto* cup = go->AddComponent<Cupboard>();
        cup->furnitureData = Catalogue::Main().GetFurnitureData(furnitureId);
        cup->ShelvesParts.emplace_back(part);
        cup->InitAllShelves();
        Shop()->AddNewFurnitureIfNeeded(cup);
        return cup;
    }
    // These bare shelves have no arrangement of spots, so units are added with a null spot and
    // count only as stock. `shelf` must be below the number of shelves the cupboard was made with.
    void Stock(Cupboard* cup, int shelf, int productId, int units = 2) {
        for (int i = 0; i < units; ++i)
            cup->Shelves()[static_cast<size_t>(shelf)]->AddProduct(
                ProductManager::Instance()->SpawnProduct(Product(productId)), nullptr, false, false);
    }
    OpenShop* Sign() { return Shop()->OpenBadge.get(); }
    void WithSign() {
        // Rebuilds the scene with an edited description, so any pointer taken from the earlier
        // scene must be fetched again after this call.
        Build([](nlohmann::json& j) {
            for (auto& o : j["objects"])
                if (o["name"] == "Store") {
                    // This path names the child appended just below, and the two face paths name
                    // that child's own children. Renaming one of them means changing the matching
                    // path too.
                    o["components"][0]["OpenBadge"] = "/Store/Sign";
                    o["children"].push_back(nlohmann::json::parse(R"({"name": "Sign", "layer": 6,
                      "components": [{"type": "BoxCollider"}, {"type": "OpenShop", "defaultAction": "OPEN_SHOP",
                        "innerModelOpened": "/Store/Sign/Open", "innerModelClosed": "/Store/Sign/Closed"}],
                      "children": [{"name": "Open", "scale": [0, 1, 0], "components": [{"type": "PlateModel"}]},
                                   {"name": "Closed", "components": [{"type": "PlateModel"}]}]})"));
                }
        });
    }
    bool Allowed() { return Env()->IsMarketaOpen(); }
    // The open face is folded by its scale: x is 0 while the shop is closed, which is how the
    // description starts it, and 1 once it is fully open.
    float OpenFaceWidth() { return Sign()->innerModelOpened->transform()->localScale().x; }
};

// Each section moves the wall 3 units towards negative z, so 3 bought give -9. With 6 bought the
// count is held at the 4 that exist, giving -12 and a log message.
TEST_F(Premises, TheWallStandsOneStepOutForEverySectionBoughtUpToTheLast) {
    engine::LogCapture log;
    struct Case {
        int bought;
        float z;
    };
    // Four sections exist; more purchases than that never push the wall out of the building.
    for (const Case c : {Case{0, 0}, Case{3, -9}, Case{4, -12}, Case{6, -12}}) {
        SetSections(c.bought);
        Shop()->UpdateSize(true, false);
        EXPECT_FLOAT_EQ(WallZ(), c.z) << c.bought;
    }
    EXPECT_TRUE(log.Contains("6 sections bought but only 4 exist"));
}

TEST_F(Premises, ABoughtSectionMovesTheWallAtOnceAndTheWalkwayFourSecondsLater) {
    // Brings the mesh in line with the starting size. Without it the path might fail for want of a
    // mesh, and the next check would say nothing about the wall.
    Shop()->UpdateNavmesh();
    EXPECT_NE(PathBehindTheWall(), engine::NavMeshPathStatus::PathComplete);
    // Stopped before any time passes, so the count covers the UpdateSize call alone.
    testing_support::NoticeRecorder announced(Shop()->OnNewSectionBought);
    SetSections(1);
    Shop()->UpdateSize(false, true);
    announced.Stop();
    EXPECT_EQ(announced.count(), 1);
    EXPECT_FLOAT_EQ(WallZ(), -3);
    // The copy stays at the old z 0 and does the sinking, which lets the real wall stand at -3
    // already. The checks at 3.9 s and 4.1 s bracket the moment when the copy goes and the new
    // floor becomes walkable.
    engine::GameObject* copy = scene->Find("MovableWall (copy)");
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->transform()->position().z, 0);
    Seconds(3.9f);
    EXPECT_LT(copy->transform()->position().y, 1.5f) << "the old wall sinks";
    EXPECT_NE(PathBehindTheWall(), engine::NavMeshPathStatus::PathComplete) << "customers path on the old shape";
    Seconds(0.2f);
    EXPECT_EQ(scene->Find("MovableWall (copy)"), nullptr);
    EXPECT_EQ(PathBehindTheWall(), engine::NavMeshPathStatus::PathComplete);
}

// A refused purchase must leave no trace: the call returns false, the saved count stays 0 and the
// wall stays put.
TEST_F(Premises, BuyingASectionNeedsTheLevelTheMoneyAndTheSectionsBefore) {
    const SectionData* first = Shop()->AllSections.front();
    EXPECT_FALSE(Shop()->BuySection(first)) << "the first run has neither level nor money for it";
    EXPECT_EQ(Saver()->GetStoreEnlargements(), 0);
    EXPECT_FLOAT_EQ(WallZ(), 0);
}

TEST_F(Premises, CustomersQueueAtTheShortestQueueTheFirstOnATieAndNoneWhenItIsFull) {
    enum Served { Nobody, Cashier, Player };
    struct Counter {
        int slots, queued;
        Served by = Nobody;
    };
    struct Case {
        std::vector<Counter> checkouts;
        int best;  // index, -1 for none
    };
    // The shortest queue is picked first and checked for room afterwards. A queue counts as full
    // with one slot still empty: 4 clients in 5 slots, or 3 in 4. So {4, 3} beside {6, 3} gives
    // none: the tie goes to the first, which is full, and the second is not tried. Once a cashier
    // serves, counters without a cashier or the player drop out, even if the cashier's queue is
    // full. The player alone does not have that effect, so the empty counter wins the last case.
    const std::vector<Case> cases = {
        {{{5, 2}, {5, 2}}, 0},
        {{{5, 3}, {4, 1}}, 1},
        {{{5, 4}, {5, 4}}, -1},
        {{{4, 3}, {6, 3}}, -1},
        {{{5, 0}}, 0},
        {{}, -1},
        // While a cashier serves, a counter nobody serves takes nobody.
        {{{5, 0}, {5, 2, Cashier}}, 1},
        {{{5, 0}, {5, 3, Cashier}, {5, 1, Player}}, 2},
        {{{5, 0}, {5, 4, Cashier}}, -1},
        {{{5, 1, Player}, {5, 0}}, 1},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        // A fresh scene for each case, so checkouts from the case before cannot be chosen.
        Build();
        std::vector<Checkout*> made;
        for (const Counter& c : cases[n].checkouts) {
            made.push_back(AddCheckout(c.slots, c.queued));
            if (c.by == Cashier) made.back()->SetOccupiedByWorker(true);
            if (c.by == Player) made.back()->playerInCheckout = true;
        }
        // The same position is used in every case, so differing answers come from the queues and
        // from who serves.
        Checkout* best = Shop()->GetBestCheckout({100, 0, 100});
        EXPECT_EQ(best, cases[n].best < 0 ? nullptr : made[static_cast<size_t>(cases[n].best)]) << "case " << n;
    }
}

TEST_F(Premises, LeavingTheQueueMovesTheOthersUpASlot) {
    Checkout* c = AddCheckout(5, 3);
    // The clients are read before the removal, because the queue then shifts and index 0 names the
    // second client.
    StoreClient* first = c->clientsQueue[0].get();
    StoreClient* second = c->clientsQueue[1].get();
    StoreClient* third = c->clientsQueue[2].get();
    Shop()->RemoveFromCheckout(first);
    EXPECT_EQ(c->GetQueueLength(), 2);
    EXPECT_TRUE(c->CheckCanCheckout(second));
    EXPECT_EQ(second->queueSlot.get(), c->queuePositions[0].get());
    EXPECT_EQ(third->queueSlot.get(), c->queuePositions[1].get());
    // With two clients left on slots 0 and 1, the next one to join is sent to slot 2.
    EXPECT_EQ(c->GetNextQueuePosition(), c->queuePositions[2].get());
    Shop()->RemoveFromCheckout(first);  // not queued any more: nothing changes
    EXPECT_EQ(c->GetQueueLength(), 2);
}

TEST_F(Premises, TheStoreListsFullShelfGroupsAndTheGoodsOnSaleOnce) {
    Cupboard* shelfA = AddCupboard(200, 2);
    Cupboard* shelfB = AddCupboard(200, 1);
    Cupboard* fridge = AddCupboard(201, 1);
    Cupboard* fryer = AddCupboard(203, 1);
    Cupboard* vehicles = AddCupboard(206, 1);
    EXPECT_FALSE(Env()->AreMoreProductsToCheckout());
    // Only the second of this cupboard's two shelves gets goods: one stocked shelf is enough for
    // the whole group to be listed.
    Stock(shelfA, 1, 1);
    Stock(shelfB, 0, 1);
    Stock(fridge, 0, 1);
    Stock(fryer, 0, 23);
    Stock(vehicles, 0, 500, 1);
    EXPECT_EQ(Shop()->GetFullCupboardParts().size(), 3u) << "cooking machines and vehicle spots are not shelves";
    EXPECT_EQ(Shop()->GetCupboardWithVehicle().size(), 1u);
    const auto onSale = Shop()->GetAvailableProducts();
    // Product 1 lies in three cupboards yet appears once. The comparison is by order as well as
    // content.
    EXPECT_EQ(onSale, (std::vector<const ProductData*>{Product(1), Product(23), Product(500)}));
    EXPECT_TRUE(Env()->AreMoreProductsToCheckout());
    // Too dear: still on the shelf, no longer on sale.
    Saver()->SetProductPrice(1, 100.f);
    // Products 23 and 500 remain.
    EXPECT_EQ(Shop()->GetAvailableProducts().size(), 2u);
    // Filed twice, kept once, and the parent stays.
    auto* parent = shelfA->transform()->parent();
    Shop()->AddNewFurnitureIfNeeded(shelfA);
    EXPECT_EQ(Shop()->cupboards.size(), 5u);
    EXPECT_EQ(shelfA->transform()->parent(), parent);
    EXPECT_EQ(parent, scene->Find("Store/Cupboards")->transform());
    auto* deco = scene->CreateGameObject("Plant")->AddComponent<DecorationFurniture>();
    Shop()->AddNewFurnitureIfNeeded(deco);
    EXPECT_EQ(Shop()->decorationsFurniture.size(), 1u);
}

TEST_F(Premises, TheCupboardsGoIntoTheSaveWithTheirShelves) {
    // A new game's save already holds its starting shelves; this cupboard comes after them.
    const size_t starting = Saver()->LoadShelves().size();
    Cupboard* cup = AddCupboard(200, 3);
    Stock(cup, 0, 1, 4);
    Stock(cup, 2, 3, 2);
    Env()->SaveData(false);
    // The first save gives the cupboard the index of its new record, which equals the number of
    // records there were before.
    ASSERT_EQ(cup->furnitureId, static_cast<int>(starting));
    const auto shelves = Saver()->LoadShelves();
    ASSERT_EQ(shelves.size(), starting + 1);
    EXPECT_EQ(shelves.back().FurnitureTypeId, 200);
    // The empty middle shelf gets no entry. Each entry holds product, count and shelf index, so
    // the second one reads product 3, 2 units, shelf 2.
    ASSERT_EQ(shelves.back().Products.size(), 2u);
    EXPECT_EQ(shelves.back().Products[0], ShelfDatabox::ShelfProduct(1, 4, 0));
    EXPECT_EQ(shelves.back().Products[1], ShelfDatabox::ShelfProduct(3, 2, 2));
    // Saved again under its slot, with its new contents.
    cup->Shelves()[0]->RemoveLastProduct();
    // furnitureId now points at the existing record, so the list keeps its length and the count
    // drops from 4 to 3.
    Env()->SaveData(false);
    EXPECT_EQ(Saver()->LoadShelves().size(), starting + 1);
    EXPECT_EQ(Saver()->LoadShelves().back().Products[0].productCount, 3);
}

TEST_F(Premises, TheSignOpensAndClosesOnTapsAndASaveMadeOpenLoadsOpen) {
    WithSign();
    EXPECT_FALSE(Sign()->shopOpen);
    EXPECT_FALSE(Allowed());
    testing_support::NoticeRecorder opened(Sign()->OnOpen);
    testing_support::NoticeRecorder closed(Sign()->OnClose);
    engine::LogCapture log;
    Sign()->OnInteraction(Interaction());
    Seconds(0.4f);
    EXPECT_TRUE(Allowed());
    EXPECT_FLOAT_EQ(OpenFaceWidth(), 1.f);
    EXPECT_EQ(Sign()->GetDefaultAction(Interaction())->ActionName(), "ACTION_CLOSE_SHOP");
    Sign()->OnInteraction(Interaction());
    Seconds(0.4f);
    EXPECT_FALSE(Allowed());
    EXPECT_FLOAT_EQ(OpenFaceWidth(), 0.f);
    // Counted before the third tap below, so one opening and one closing are expected.
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(log.Count("Open interaction"), 2);

    Sign()->OnInteraction(Interaction());
    Saver()->SaveData();
    // The rebuild loads the save just made, and the sign has to be patched into the new scene
    // again to show it.
    WithSign();
    EXPECT_TRUE(Sign()->shopOpen);
    EXPECT_TRUE(Allowed());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(OpenFaceWidth(), 1.f);
    // The end of the day closes it, in the save too.
    Shop()->Close();
    EXPECT_FALSE(Saver()->GetShopOpen());
    EXPECT_FALSE(Sign()->shopOpen);
}

}  // namespace
