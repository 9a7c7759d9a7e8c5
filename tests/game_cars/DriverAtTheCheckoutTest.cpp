// A driver who drew his own fuel pays for it at the checkout even when the store's goods are
// too dear for him: he goes to the counter instead of leaving from the shelf.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/expansion/cars/ClientCar.h"
#include "game/save/DataSaver.h"
#include "game_services/CashierFixture.h"

using namespace game;

namespace {

using DriverAtTheCheckout = CashierFixture;

TEST_F(DriverAtTheCheckout, ADriverWhoFindsTheGoodsTooDearStillPaysForHisFuel) {
    game::WorkerNPC* worker = SpawnCashier();
    ASSERT_TRUE(UntilManned(worker));
    Stock(AddCupboard({-1, 0, 2}), kCereal, 3);
    SetPrice(kCereal, 10000.f);
    Open();
    int look = -1;
    engine::GameObject* go = Director()->ClientSpawner->SpawnNextClient(look);
    go->transform()->SetPosition({-2, 0, 5});
    auto* driver = go->GetComponent<StoreClient>();
    auto* car = scene->CreateGameObject("Car")->AddComponent<ClientCar>();
    car->transform()->SetPosition({-2, 0, 5});
    car->storeClient = driver;
    car->FueledFuelAmount = 5;
    car->FueledFuelPrice = 8.456f;
    driver->ClientCar = car;
    DataSaver& saver = *DataSaver::Instance();
    const float money = saver.GetDollars();
    const int checkouts = saver.GetCheckouts();
    Director()->AddShoppingClient(driver);
    go->transform()->SetPosition({-1, 0, 3});
    driver->GoTakeProductsOrGoCheckout();  // in at the door
    ASSERT_TRUE(RunUntil([&] { return saver.GetCheckouts() > checkouts; }, 90.f)) << "served at the counter";
    EXPECT_NEAR(saver.GetDollars() - money, 8.46f, 0.001f) << "the fuel, to the cent";
    EXPECT_TRUE(driver->BoughtProducts().empty());
}

}  // namespace
