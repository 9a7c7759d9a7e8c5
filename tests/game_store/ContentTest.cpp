/*
 * Holds the shipped content to what the store needs from it. The first test instantiates the box
 * and the unit behind each catalogue product, and the box behind each piece of furniture, in an
 * otherwise empty scene. The second loads the game scene, compares the queues of its checkouts and
 * then asks the navigation mesh for a path from the street to each queue slot.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Resources.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/shelves/ShopProduct.h"

using namespace game;

namespace {

// Every product's box has room for a full order of it, or paid units would vanish.
TEST(StoreContent, EveryBoxModelHoldsItsProductsFullBox) {
    engine::Log::SetConsole(false);
    engine::Scene scene;
    const Catalogue& catalogue = Catalogue::Main();
    std::vector<const ProductData*> goods(catalogue.Products().begin(), catalogue.Products().end());
    // Vehicle products sit in a list of their own, so they are appended here to go through the
    // same box and unit checks as the shop goods.
    for (const auto* v : catalogue.VehicleProducts()) goods.push_back(v);
    for (const ProductData* pd : goods) {
        engine::GameObject* copy = scene.Instantiate(pd->CardboxModel());
        ASSERT_NE(copy, nullptr) << pd->AssetName();
        const auto* box = copy->GetComponent<Cardbox>();
        ASSERT_NE(box, nullptr) << pd->AssetName() << ": " << pd->CardboxModel().name();
        int spots = 0;
        // An unassigned entry in the list holds no unit, so null spots are not counted: 12 entries
        // with one null give 11, too few for an order of 12.
        for (const auto& s : box->spots) spots += s ? 1 : 0;
        EXPECT_GE(spots, pd->AmountInBox()) << pd->AssetName() << " in " << pd->CardboxModel().name();
        // The unit itself exists and is a unit.
        engine::GameObject* unit = scene.Instantiate(pd->ProductModel());
        ASSERT_NE(unit, nullptr) << pd->ProductModelName();
        EXPECT_NE(unit->GetComponent<ShopProduct>(), nullptr) << pd->ProductModelName();
    }
    for (const auto* f : catalogue.Furniture()) EXPECT_TRUE(scene.Instantiate(f->CardboxModel())) << f->AssetName();
    engine::Log::SetConsole(true);
}

TEST(StoreContent, TheGameSceneIsAWalkableStoreWithEqualCheckouts) {
    engine::Log::SetConsole(false);
    engine::Scene scene;
    ASSERT_TRUE(scene.LoadFromResource("Scenes/Game"));
    const auto checkouts = scene.FindObjectsOfType<Checkout>();
    ASSERT_FALSE(checkouts.empty());
    // Equal queue lengths collapse into one entry: lengths 4, 4 and 4 leave a set of size 1, while
    // 4, 4 and 5 leave 2.
    std::set<size_t> slots;
    for (const Checkout* c : checkouts) {
        slots.insert(c->queuePositions.size());
        for (const auto& p : c->queuePositions) EXPECT_TRUE(p) << "every queue slot is placed";
        EXPECT_TRUE(c->CheckoutBag);
    }
    EXPECT_EQ(slots.size(), 1u) << "every counter queues the same number of customers";
    EXPECT_GE(*slots.begin(), 3u);

    // A customer comes in from the pavement and reaches the back of every queue.
    const engine::Vec3 street = scene.Find("Store/DoorPoint")->transform()->position() + engine::Vec3{0, 0, 1.5f};
    for (const Checkout* c : checkouts)
        for (const auto& slot : c->queuePositions) {
            engine::NavMeshPath path;
            engine::NavMesh::CalculatePath(street, slot->transform()->position(), engine::NavMesh::AllAreas, path);
            // A path that stops short of the slot has a different status, so a blocked queue place
            // fails here under its own name.
            EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << slot->name();
        }
    engine::Log::SetConsole(true);
}

}  // namespace
