/*
 * Checks how each DataSaver operation treats the save: some write it at once, some raise needSave
 * and leave the writing for later, and some change the document in memory and do neither. A table
 * pairs operations with the outcome expected of them, and the first test runs its rows in order on
 * one saver, recognising a write by the log line it leaves. Changes to the document pile up from
 * row to row, while needSave and the log capture start anew for each. The second test looks at the
 * stored form instead: merged stock entries, which reads leave a record behind, orders linked back
 * to the catalogue, and the licence list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/save/DataSaver.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

using game::DataSaver;

namespace {
// AtOnce means one save has been logged by the time the call returns. Dirty means no save but
// needSave raised. DocumentOnly means neither, so the operation itself asks for no save and its
// change has to go out with one that something else starts.
enum class Writes { AtOnce, Dirty, DocumentOnly };

struct Operation {
    const char* name;
    Writes writes;
    // Takes the saver by reference, so a row can make several calls and prepare the state its
    // operation needs.
    std::function<void(DataSaver&)> run;
};

const std::vector<Operation>& Operations() {
    // Row order matters because the rows share one document: the increases of dollars and premium
    // come before the decreases, which then have an amount to take from.
    static const std::vector<Operation> ops = {
        {"IncreaseDollars", Writes::AtOnce, [](DataSaver& d) { d.IncreaseDollars(5); }},
        {"DecreaseDollars", Writes::AtOnce, [](DataSaver& d) { d.DecreaseDollars(1); }},
        {"IncreasePremium", Writes::AtOnce, [](DataSaver& d) { d.IncreasePremium(2); }},
        {"DecreasePremium", Writes::AtOnce, [](DataSaver& d) { d.DecreasePremium(1); }},
        {"IncreaseCheckouts", Writes::AtOnce, [](DataSaver& d) { d.IncreaseCheckouts(); }},
        {"IncreaseTutorialStep", Writes::AtOnce, [](DataSaver& d) { d.IncreaseTutorialStep(); }},
        {"IncreaseStoreLevel", Writes::AtOnce, [](DataSaver& d) { d.IncreaseStoreLevel(); }},
        {"IncreaseStoreEnlargements", Writes::AtOnce, [](DataSaver& d) { d.IncreaseStoreEnlargements(); }},
        {"IncreaseGameRuns", Writes::AtOnce, [](DataSaver& d) { d.IncreaseGameRuns(); }},
        {"SetLicenseUnlocked", Writes::AtOnce, [](DataSaver& d) { d.SetLicenseUnlocked(401); }},
        {"SetLicenseUnlocked again", Writes::AtOnce, [](DataSaver& d) { d.SetLicenseUnlocked(400); }},
        {"SetProductPrice", Writes::AtOnce, [](DataSaver& d) { d.SetProductPrice(7, 1.5f); }},
        {"SetConversionValue save", Writes::AtOnce, [](DataSaver& d) { d.SetConversionValue(2, true); }},
        {"IncreaseOrders", Writes::AtOnce, [](DataSaver& d) { d.IncreaseOrders(1); }},
        // A paid bonus must reach the disk with the payment.
        {"SetIncomeBonus", Writes::AtOnce, [](DataSaver& d) { d.SetIncomeBonus(engine::DateTime::Min(), 5); }},
        {"SaveOrders force", Writes::AtOnce, [](DataSaver& d) { d.SaveOrders({}, true); }},
        {"SaveOrders", Writes::Dirty, [](DataSaver& d) { d.SaveOrders({}, false); }},
        {"SaveActiveStoreServices", Writes::Dirty, [](DataSaver& d) { d.SaveActiveStoreServices({}, false); }},
        {"SaveActiveStoreServices force", Writes::AtOnce, [](DataSaver& d) { d.SaveActiveStoreServices({}, true); }},
        // Stock changes would be lost by a crash before the next save; they wait for the timed save.
        {"AddWarehouseProduct", Writes::Dirty, [](DataSaver& d) { d.AddWarehouseProduct(3, 12); }},
        {"RemoveWarehouseProduct", Writes::Dirty,
         [](DataSaver& d) {
             // There must be stock to take from. The row above already left 12 of product 3, so
             // this makes 24, and taking 5 leaves 19.
             d.AddWarehouseProduct(3, 12);
             // The add has just raised needSave. Without this reset the row would pass even if the
             // removal raised nothing.
             d.needSave = false;
             d.RemoveWarehouseProduct(3, 5);
         }},
        {"SetConversionValue", Writes::DocumentOnly, [](DataSaver& d) { d.SetConversionValue(3, false); }},
        {"IncreaseReviewAsks", Writes::DocumentOnly, [](DataSaver& d) { d.IncreaseReviewAsks(); }},
        {"SetDayTime", Writes::DocumentOnly, [](DataSaver& d) { d.SetDayTime(3600); }},
        {"SetDayNumber", Writes::DocumentOnly, [](DataSaver& d) { d.SetDayNumber(4); }},
        {"SetShopOpen", Writes::DocumentOnly, [](DataSaver& d) { d.SetShopOpen(true); }},
        {"SaveExitTime", Writes::DocumentOnly, [](DataSaver& d) { d.SaveExitTime(); }},
        {"SetMusicOff", Writes::DocumentOnly, [](DataSaver& d) { d.SetMusicOff(true); }},
        {"SetSfxOff", Writes::DocumentOnly, [](DataSaver& d) { d.SetSfxOff(true); }},
        {"SetDoubleJoystick", Writes::DocumentOnly, [](DataSaver& d) { d.SetDoubleJoystick(true); }},
        {"SetLowerResolution", Writes::DocumentOnly, [](DataSaver& d) { d.SetLowerResolution(true); }},
        {"SetRotationSensitivity", Writes::DocumentOnly, [](DataSaver& d) { d.SetRotationSensitivity(2); }},
        {"GetQuestsData", Writes::DocumentOnly, [](DataSaver& d) { d.GetQuestsData()->QuestProgress = 2; }},
    };
    return ops;
}
}  // namespace

TEST(TypedOperations, EachWritesAtOnceMarksDirtyOrOnlyChangesTheDocument) {
    testing_support::TempFolder folder;
    testing_support::StartFreshGame(folder.path());
    engine::Scene scene;
    auto* saver = scene.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
    saver->LoadData(false);
    for (const auto& op : Operations()) {
        // A Dirty row leaves the flag up, and it would fail the next DocumentOnly row:
        // RemoveWarehouseProduct is followed directly by SetConversionValue.
        saver->needSave = false;
        // A new capture for each row keeps the writes of earlier rows out of the count.
        engine::LogCapture log;
        op.run(*saver);
        const int writes = log.Count("DATA SAVER : SAVE DATA");
        switch (op.writes) {
            // Exactly one: an operation that saved twice would fail as well. needSave is not
            // looked at for these rows.
            case Writes::AtOnce: EXPECT_EQ(writes, 1) << op.name; break;
            case Writes::Dirty:
                EXPECT_EQ(writes, 0) << op.name;
                EXPECT_TRUE(saver->needSave) << op.name;
                break;
            case Writes::DocumentOnly:
                EXPECT_EQ(writes, 0) << op.name;
                EXPECT_FALSE(saver->needSave) << op.name;
                break;
        }
    }
    // The console switch is static and outlives the test, so it is left on for the tests that run
    // after this one.
    engine::Log::SetConsole(true);
}

TEST(TypedOperations, ListsAndRecordsFollowTheLayout) {
    testing_support::TempFolder folder;
    // Platform and preferences are reached through statics and carry over between tests in one
    // process. The temporary folder is set before the preferences are cleared, so the clearing
    // runs with that folder in place.
    engine::Platform::Reset();
    engine::Platform::SetDataFolder(folder.path());
    engine::Preferences::Instance().DeleteAll();
    engine::Log::SetConsole(false);
    engine::Scene scene;
    auto* saver = scene.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
    saver->LoadData(false);

    saver->AddWarehouseProduct(3, 12);
    saver->AddWarehouseProduct(3, 12);
    auto stock = saver->GetWarehouseProducts();
    // ASSERT rather than EXPECT, because the next line indexes the list. Two adds of 12 must merge
    // into one entry of 24.
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].ProductCount, 24);
    // The entry's key is made from the product id, here 3.
    EXPECT_TRUE(saver->data.HasValue("Warehouse", "WarehouseProducts", "Product_3"));
    // Taking out the whole 24 must drop the entry, not leave one with a count of zero.
    saver->RemoveWarehouseProduct(3, 24);
    EXPECT_TRUE(saver->GetWarehouseProducts().empty());
    saver->RemoveWarehouseProduct(9, 1);  // not stored: nothing happens

    // Reading a bonus that was never set gives the minimum date and stores nothing, whereas
    // reading the quests leaves a QUESTS record in the document.
    EXPECT_EQ(saver->GetIncomeBonusData().BonusEndDate, engine::DateTime::Min());
    EXPECT_FALSE(saver->data.HasValue("PlayerData", "Player", "INCOME_BONUS"));
    EXPECT_EQ(saver->GetQuestsData()->ActiveQuestId, "");
    EXPECT_TRUE(saver->data.HasValue("PlayerData", "Player", "QUESTS"));

    // An empty list still stores its count, 0, and loads back as an empty list.
    saver->SaveOrders({}, true);
    EXPECT_EQ(*saver->data.Get<int>("Orders", "Orders", "CurrentOrders"), 0);
    EXPECT_TRUE(saver->LoadOrders().empty());
    const auto* product = game::Catalogue::Main().Products().front();
    game::CartEntry order(product, 2);
    order.SetOrderTime(90.f);
    // Without force nothing is written at once, so the load below must find the orders in the
    // document. The two entries differ in amount and time, which shows that their order is kept.
    saver->SaveOrders({order, game::CartEntry(product, 1)}, false);
    const auto orders = saver->LoadOrders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].Product(), product);  // linked to the catalogue again
    EXPECT_FLOAT_EQ(orders[0].RemainingOrderTime(), 90.f);
    EXPECT_EQ(orders[1].Amount(), 1);
    EXPECT_EQ(saver->LoadShelves().size(), 2u);  // a new game's starting rack and fridge
    EXPECT_TRUE(saver->LoadCardboxes().empty());
    EXPECT_TRUE(saver->LoadActiveStoreServices().empty());

    // The licence list holds an id once however often it is unlocked.
    saver->SetLicenseUnlocked(401);
    saver->SetLicenseUnlocked(401);
    const auto lic = saver->GetUnlockedLicenses();
    EXPECT_EQ(std::count(lic.begin(), lic.end(), 401), 1);
    // This question is refused with an exception, not answered with false.
    EXPECT_THROW(saver->IsVehicleLicenseUnlocked(1), std::logic_error);
    engine::Log::SetConsole(true);
}
