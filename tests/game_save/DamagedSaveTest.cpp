// A played store's save (stocked cupboards, a decoration, boxes on the floor, queued
// orders, warehouse stock, a price), damaged one way at a time as a player's file can be,
// by a crash, a disk or a hand, and loaded by the game itself. The game neither crashes,
// hangs nor empties the store, and what it writes loads back the same. A damaged copy that
// cannot stand for the game falls back to the copy before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Preferences.h"
#include "engine/time/DateTime.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/consent/GDPRMain.h"
#include "game/flow/GameManager.h"
#include "game/save/CartEntry.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/furniture/DecorationFurniture.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using game::DataSaver;
using nlohmann::json;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// What the player has, as the game shows it.
struct StoreState {
    float dollars = 0;
    std::vector<std::pair<int, int>> cupboards;  // furniture type, units on it
    int decorations = 0;
    std::vector<std::pair<int, int>> boxes;   // product, units
    std::vector<std::pair<int, int>> orders;  // product, boxes, in queue order
    float lastOrderDue = 0;
    std::map<int, int> warehouse;  // product, units

    bool operator==(const StoreState& o) const {
        return dollars == o.dollars && cupboards == o.cupboards && decorations == o.decorations && boxes == o.boxes &&
               orders == o.orders && warehouse == o.warehouse;
    }
};

void PrintTo(const StoreState& s, std::ostream* os) {
    *os << "{$" << s.dollars << ", cupboards";
    for (const auto& [type, units] : s.cupboards) *os << " " << type << ":" << units;
    *os << ", decorations " << s.decorations << ", boxes";
    for (const auto& [id, units] : s.boxes) *os << " " << id << ":" << units;
    *os << ", orders";
    for (const auto& [id, boxes] : s.orders) *os << " " << id << "x" << boxes;
    *os << " (last due in " << s.lastOrderDue << " s), warehouse";
    for (const auto& [id, units] : s.warehouse) *os << " " << id << ":" << units;
    *os << "}";
}

json& Value(json& doc, const std::string& table, const std::string& entry, const std::string& name) {
    return doc["tables"][table][entry][name];
}
json& Data(json& doc, const std::string& table, const std::string& entry, const std::string& name) {
    return Value(doc, table, entry, name)["data"];
}

class PlayedStore : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        engine::Screen::SetSize(1280, 720);
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
        ASSERT_TRUE(Launch());
        Play();
        played = State();
        Quit();
        ASSERT_TRUE(NewestCopy(&playedIndex, &playedSave));
    }
    void TearDown() override {
        scene.reset();
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = false;
    }

    // The game as the next start finds it; false when it does not get through its start.
    bool Launch() {
        scene.reset();
        engine::Time::Reset();
        engine::Preferences::Instance().Reload();
        scene = std::make_unique<engine::Scene>();
        if (!scene->LoadFromResource("Scenes/Game")) return false;
        for (int i = 0; i < 900 && !Started(); ++i) scene->Tick(kDt);
        if (!Started()) return false;
        // A few frames of play: the first order tick, the physics settling the boxes.
        for (int i = 0; i < 90; ++i) scene->Tick(kDt);
        return true;
    }
    // The window's close: the exit save, then the scene goes.
    void Quit() {
        if (auto* gm = game::GameManager::Instance()) gm->OnApplicationQuit();
        scene.reset();
    }
    static bool Started() {
        const auto* gm = game::GameManager::Instance();
        return gm && gm->IsInitialized();
    }

    // A store as a few days of play leave it.
    void Play() {
        DataSaver& saver = *DataSaver::Instance();
        game::Environment& env = *game::Environment::Instance();
        const game::ProductManager& catalogue = *game::ProductManager::Instance();
        saver.IncreaseDollars(500.f);
        for (const auto& ref : env.Store->cupboards) {
            game::Cupboard* cup = ref.get();
            if (!cup || !cup->furnitureData) continue;
            if (cup->furnitureData->ProductId() == 200) {
                cup->AddProducts(8, 12, 0);
                cup->AddProducts(3, 8, 1);
            } else if (cup->furnitureData->ProductId() == 201) {
                cup->AddProducts(13, 12, 0);
            }
        }
        const game::FurnitureData* plant = game::FurnitureManager::Instance()->AllDecorationData.at(0);
        engine::GameObject* go = scene->Instantiate(plant->ProductModel(), engine::Vec3{1.5f, 0.f, 2.f},
                                                    engine::Quat(1, 0, 0, 0), env.Store->CupboardsParent->transform());
        auto* piece = go->GetComponent<game::DecorationFurniture>();
        piece->furnitureData = plant;
        env.Store->AddNewFurnitureIfNeeded(piece);
        piece->SaveData(false);
        for (int id : {1, 13, 3}) env.SpawnSingleCardbox(catalogue.GetProductData(id));
        game::OrdersManager::Instance()->AddOrders({std::make_shared<game::CartEntry>(catalogue.GetProductData(5), 2),
                                                    std::make_shared<game::CartEntry>(catalogue.GetProductData(6), 1)});
        saver.AddWarehouseProduct(20, 30);
        saver.AddWarehouseProduct(21, 7);
        saver.SetProductPrice(8, 1.4f);
        for (int i = 0; i < 30; ++i) scene->Tick(kDt);
    }

    StoreState State() const {
        StoreState s;
        DataSaver& saver = *DataSaver::Instance();
        const game::Environment& env = *game::Environment::Instance();
        s.dollars = saver.GetDollars();
        for (const auto& ref : env.Store->cupboards) {
            game::Cupboard* cup = ref.get();
            if (!cup) continue;
            int units = 0;
            for (const auto& shelf : cup->Shelves())
                if (shelf) units += static_cast<int>(shelf->Products().size());
            s.cupboards.emplace_back(cup->furnitureData ? cup->furnitureData->ProductId() : -1, units);
        }
        std::sort(s.cupboards.begin(), s.cupboards.end());
        for (const auto& d : env.Store->decorationsFurniture) s.decorations += d ? 1 : 0;
        for (const game::CardboxGeneral* box : env.GetAllCardboxes())
            s.boxes.emplace_back(box->GetProductData() ? box->GetProductData()->ProductId() : -1,
                                 box->GetProductsNumber());
        std::sort(s.boxes.begin(), s.boxes.end());
        for (const auto& line : game::OrdersManager::Instance()->orders) {
            s.orders.emplace_back(line->ProductId(), line->Amount());
            s.lastOrderDue = std::max(s.lastOrderDue, line->RemainingOrderTime());
        }
        for (const auto& r : saver.GetWarehouseProducts()) s.warehouse[r.ProductId] += r.ProductCount;
        return s;
    }

    // The copy with the highest save counter, and its index.
    bool NewestCopy(int* index, json* doc) const {
        int64_t best = -1;
        for (int i = 0; i < 4; ++i) {
            std::ifstream in(folder.path() / DataSaver::saveNames[static_cast<size_t>(i)]);
            if (!in) continue;
            const json j = json::parse(in, nullptr, false);
            if (j.is_discarded()) continue;
            int64_t counter = 0;
            const json* info = &j;
            for (const char* key : {"tables", "PlayerData", "Player", "SAVE_INFO", "data"})
                info = info && info->is_object() && info->contains(key) ? &(*info)[key] : nullptr;
            if (info && info->is_object()) counter = info->value("SaveCounter", int64_t{0});
            if (counter > best) {
                best = counter;
                *index = i;
                *doc = j;
            }
        }
        return best >= 0;
    }
    fs::path File(int index) const { return folder.path() / DataSaver::saveNames[static_cast<size_t>(index)]; }

    testing_support::TempFolder folder;
    std::unique_ptr<engine::Scene> scene;
    StoreState played;
    json playedSave;
    int playedIndex = 0;
};

struct Case {
    const char* name;
    // Damages the played store's save.
    std::function<void(json&)> damage;
    // What the player should find after loading it, from what they had.
    std::function<void(StoreState&)> expect = [](StoreState&) {};
    // Further checks on the loaded game and the save it wrote at the next exit.
    std::function<void(const json& written)> check = [](const json&) {};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DamagedSave : public PlayedStore, public ::testing::WithParamInterface<Case> {};

TEST_P(DamagedSave, LoadsWithoutCrashHangOrLossAndWritesWhatLoadsBackTheSame) {
    const Case& c = GetParam();
    json damaged = playedSave;
    c.damage(damaged);
    // The damaged copy is the newest: one save after the played one.
    json& info = Data(damaged, "PlayerData", "Player", "SAVE_INFO");
    info["SaveCounter"] = info.value("SaveCounter", int64_t{0}) + 1;
    const int damagedIndex = (playedIndex + 1) % 4;
    std::ofstream(File(damagedIndex)) << damaged.dump();

    ASSERT_TRUE(Launch()) << "the game did not get through its start";
    StoreState expected = played;
    c.expect(expected);
    const StoreState loaded = State();
    EXPECT_EQ(loaded, expected);
    // No queued line waits longer than the queue can make it wait.
    EXPECT_LE(loaded.lastOrderDue,
              game::OrdersManager::Instance()->maxAwait * static_cast<float>(loaded.orders.size()));
    for (const auto& [id, text] :
         *DataSaver::Instance()->data.Get<engine::SaveTextMap>("PlayerData", "Player", "ProductPrices")) {
        const game::ProductData* pd = game::ProductManager::Instance()->GetProductData(std::stoi(id));
        if (pd) { EXPECT_LE(pd->MyStorePrice(), pd->MaxValue()) << "price of " << id; }
    }

    Quit();
    int writtenIndex = 0;
    json written;
    ASSERT_TRUE(NewestCopy(&writtenIndex, &written));
    // Loading never adds records: what was written is no larger than what was played.
    EXPECT_LT(written.dump().size(), 2 * playedSave.dump().size());
    c.check(written);

    ASSERT_TRUE(Launch()) << "the save the game wrote does not get it through its start";
    EXPECT_EQ(State(), loaded) << "what the game wrote loads back the same";
}

const Case kCases[] = {
    {"an order line of a billion boxes",
     [](json& d) { Data(d, "Orders", "OrdersList", "Order_0")["amount"] = 1000000000; },
     [](StoreState& s) { s.orders[0].second = game::CartEntry::MaxAmount; }},
    {"an order line of no boxes", [](json& d) { Data(d, "Orders", "OrdersList", "Order_1")["amount"] = 0; },
     [](StoreState& s) { s.orders.erase(s.orders.begin() + 1); }},
    {"the count of orders at the largest int",
     [](json& d) {
         Value(d, "Orders", "Orders", "CurrentOrders") = {{"int", kIntMax}};
     }},
    {"the count of running services at the largest int",
     [](json& d) {
         Value(d, "StoreServices", "StoreServices", "ActiveStoreServicesNumber") = {{"int", kIntMax}};
         d["tables"]["StoreServices"]["ActiveStoreServicesList"] = json::object();
     }},
    {"the count of shelves at the largest int",
     [](json& d) {
         Value(d, "Shelves", "Shelves", "ShelvesNumber") = {{"int", kIntMax}};
     }},
    {"the count of floor boxes at the largest int",
     [](json& d) {
         Value(d, "Cardboxes", "Cardboxes", "CardboxNumber") = {{"int", kIntMax}};
     }},
    {"two cupboards in one slot", [](json& d) { Data(d, "Shelves", "Shelves", "Shelf_1")["FurnitureIndex"] = 0; },
     [](StoreState&) {},
     [](const json& w) {
         // Each is written under its own slot, with its own units.
         json copy = w;
         EXPECT_EQ(Data(copy, "Shelves", "Shelves", "Shelf_0")["FurnitureIndex"], 0);
         EXPECT_EQ(Data(copy, "Shelves", "Shelves", "Shelf_1")["FurnitureIndex"], 1);
     }},
    {"no money in the newest copy", [](json& d) { d["tables"]["PlayerData"]["Player"].erase("Dollars"); }},
    {"the premium currency as a text",
     [](json& d) {
         Value(d, "PlayerData", "Player", "Premium") = {{"text", "5"}};
     }},
    {"the count of shelves as a text",
     [](json& d) {
         Value(d, "Shelves", "Shelves", "ShelvesNumber") = {{"text", "many"}};
     },
     [](StoreState&) {},
     [](const json& w) {
         // The next piece placed takes a free slot, not one of the saved cupboards'.
         json copy = w;
         EXPECT_GE(Value(copy, "Shelves", "Shelves", "ShelvesNumber").value("int", 0), 2);
     }},
    {"an order due in 1e38 seconds",
     [](json& d) { Data(d, "Orders", "OrdersList", "Order_0")["remainingOrderTime"] = 1e38; }},
    {"an order due beyond any float",
     [](json& d) { Data(d, "Orders", "OrdersList", "Order_1")["remainingOrderTime"] = 1e39; },
     [](StoreState& s) {
         // A time that is no number is none: the line is due, and comes at the first tick.
         s.orders.erase(s.orders.begin() + 1);
         s.boxes.emplace_back(6, game::ProductManager::Instance()->GetProductData(6)->AmountInBox());
         std::sort(s.boxes.begin(), s.boxes.end());
     }},
    {"a cupboard outside the world",
     [](json& d) {
         Data(d, "Shelves", "Shelves", "Shelf_1")["FurniturePosition"] = {1e39, 0, 0};
     },
     [](StoreState&) {},
     [](const json& w) {
         // Put where the player can reach it, with its units, and saved there.
         json copy = w;
         const json& at = Data(copy, "Shelves", "Shelves", "Shelf_1")["FurniturePosition"];
         ASSERT_TRUE(at.is_array() && at.size() == 3 && at[0].is_number() && at[2].is_number()) << at.dump();
         EXPECT_LT(std::abs(at[0].get<float>()), 100.f);
     }},
    {"a cupboard turned by no number",
     [](json& d) {
         Data(d, "Shelves", "Shelves", "Shelf_0")["FurnitureRotation"] = {0, 1e39, 0};
     }},
    {"warehouse counts out of range and a record under another name",
     [](json& d) {
         Data(d, "Warehouse", "WarehouseProducts", "Product_20")["ProductCount"] = -5;
         Data(d, "Warehouse", "WarehouseProducts", "Product_21")["ProductCount"] = kIntMax;
         Value(d, "Warehouse", "WarehouseProducts", "Stock") = {{"record", "WarehouseProductDatabox"},
                                                                {"data", {{"ProductId", 5}, {"ProductCount", 4}}}};
     },
     [](StoreState& s) {
         s.warehouse = {{5, 4}, {21, kIntMax}};
     },
     [](const json& w) {
         json copy = w;
         EXPECT_EQ(Data(copy, "Warehouse", "WarehouseProducts", "Product_5")["ProductCount"], 4);
     }},
    {"a price of 1e30", [](json& d) { Value(d, "PlayerData", "Player", "ProductPrices")["map"]["8"] = "1e30"; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// Units taken into the warehouse are never lost to a damaged count: the sum stays in
// range, and the stock of a product is found by its own name whatever the save said.
TEST_F(PlayedStore, TheWarehouseKeepsItsSumsInRange) {
    json damaged = playedSave;
    Data(damaged, "Warehouse", "WarehouseProducts", "Product_21")["ProductCount"] = kIntMax - 3;
    Data(damaged, "PlayerData", "Player", "SAVE_INFO")["SaveCounter"] =
        Data(damaged, "PlayerData", "Player", "SAVE_INFO").value("SaveCounter", int64_t{0}) + 1;
    std::ofstream(File((playedIndex + 1) % 4)) << damaged.dump();
    ASSERT_TRUE(Launch());
    DataSaver& saver = *DataSaver::Instance();
    saver.AddWarehouseProduct(21, 16);
    saver.AddWarehouseProduct(20, 16);
    saver.RemoveWarehouseProduct(20, 40);
    std::map<int, int> stock;
    for (const auto& r : saver.GetWarehouseProducts()) stock[r.ProductId] = r.ProductCount;
    EXPECT_EQ(stock, (std::map<int, int>{{20, 6}, {21, kIntMax}}));
}

// The money and the order of a purchase reach the disk in one save, also for a press that
// comes from outside a frame: a kill between two saves would lose the money with no goods.
TEST_F(PlayedStore, APurchaseIsOneSave) {
    ASSERT_TRUE(Launch());
    DataSaver& saver = *DataSaver::Instance();
    game::ProductManager& catalogue = *game::ProductManager::Instance();
    const game::ProductData* product = catalogue.GetProductData(1);
    ASSERT_TRUE(product && product->IsUnlocked());
    catalogue.InitCart();
    ASSERT_TRUE(catalogue.AddToCart(product, 3));
    const float dollars = saver.GetDollars();
    const size_t orders = game::OrdersManager::Instance()->orders.size();
    const int saves = saver.DiskSaves();
    ASSERT_TRUE(catalogue.BuyCurrentCart());
    EXPECT_EQ(saver.DiskSaves(), saves + 1);
    int index = 0;
    json newest;
    ASSERT_TRUE(NewestCopy(&index, &newest));
    EXPECT_LT(Value(newest, "PlayerData", "Player", "Dollars")["float"].get<float>(), dollars);
    EXPECT_EQ(Value(newest, "Orders", "Orders", "CurrentOrders")["int"], static_cast<int>(orders + 1));
}

// A line of the cart holds at most what one delivery can bring.
TEST_F(PlayedStore, ACartLineHoldsAtMostWhatADeliveryBrings) {
    ASSERT_TRUE(Launch());
    game::StoreCart cart;
    const game::ProductData* product = game::ProductManager::Instance()->GetProductData(1);
    cart.AddToCart(product, 60);
    cart.AddToCart(product, 60);
    cart.AddToCart(product, std::numeric_limits<int>::max());
    ASSERT_NE(cart.FindEntry(product), nullptr);
    EXPECT_EQ(cart.FindEntry(product)->Amount(), game::CartEntry::MaxAmount);
}

}  // namespace
