// The income bonus offer, the NPC dialog and the warehouse list, through their buttons.
#include <filesystem>

#include "ScreensFixture.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/PlayerManager.h"
#include "game/catalogue/ProductData.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/premises/Warehouse.h"
#include "game/ui/screens/DialogScreen.h"
#include "game/ui/screens/IncomeBonusScreen.h"
#include "game/ui/screens/WarehouseProductElementUI.h"
#include "game/ui/screens/WarehouseScreen.h"

using namespace game;

namespace {

const std::string kBonus = "/UI/Canvas/IncomeBonusScreen/Content/";
const std::string kWarehouse = "/UI/Canvas/WarehouseScreen";

// Ui() and Saver() give the objects of the current scene, so whatever these helpers return must be
// fetched again after a Launch.
class SmallScreens : public ScreensFixture {
protected:
    IncomeBonusScreen& Bonus() { return *Ui().IncomeBonusScreen; }
    void OpenBonus() {
        Bonus().Show();
        Frames(20);
    }
    // The running bonus: percentage and seconds left, as the save holds it.
    std::pair<float, double> SavedBonus() {
        const IncomeBonusDatabox b = PlayerManager::Instance()->GetIncomeBonusData();
        return {b.BonusPercentage, b.BonusEndDate.SecondsSince(engine::Clock::Now())};
    }
    // Empties the balance first and then adds, so the result is exactly `value` whatever the save
    // held before.
    void SetPremium(int value) {
        Saver()->DecreasePremium(Saver()->GetPremium());
        Saver()->IncreasePremium(value);
    }

    WarehouseScreen& Warehouse() { return *Ui().WarehouseScreen; }
    void OpenWarehouse() {
        Ui().ShowWarehouse();
        Frames(20);
    }
    // Inactive children of the list are skipped, so the count is that of the rows a player sees.
    std::vector<WarehouseProductElementUI*> Rows() {
        std::vector<WarehouseProductElementUI*> rows;
        for (engine::Transform* t : Warehouse()._warehouseProductContentParent->transform()->children())
            if (t->gameObject()->activeSelf())
                rows.push_back(t->gameObject()->GetComponent<WarehouseProductElementUI>());
        return rows;
    }
    bool EmptyNoteShown() { return Warehouse()._emptyWarehouseInfoObject->activeSelf(); }
    // A product without a record counts as 0, which is also the state after its last unit is
    // taken, since the record is then removed.
    int Stock(int id) {
        for (const auto& p : Saver()->GetWarehouseProducts())
            if (p.ProductId == id) return p.ProductCount;
        return 0;
    }
    // Together with Stock this gives the total that taking out must not change: units leave the
    // stock and appear in a box.
    int UnitsOnTheFloor() {
        int units = 0;
        for (CardboxGeneral* box : Env()->GetAllCardboxes()) units += box->GetProductsNumber();
        return units;
    }
    // A negative id asks for the row that has no product, as left by an id the catalogue does not
    // know. Null means no such row is shown.
    WarehouseProductElementUI* RowOf(int id) {
        for (WarehouseProductElementUI* row : Rows())
            if (row->productDatabox.ProductId == id || (id < 0 && !row->Product())) return row;
        return nullptr;
    }
};

}  // namespace

TEST_F(SmallScreens, TheFreeBonusGivesFivePercentForTenMinutes) {
    OpenBonus();
    EXPECT_EQ(TextOf(Bonus()._premiumBonusCostText), "<sprite index=1> 20");
    EXPECT_TRUE(Has(Sounds(), "Sounds/UI/Notification"));
    ASSERT_TRUE(Press(kBonus + "Free/FreeButton"));
    const auto [percent, left] = SavedBonus();
    EXPECT_FLOAT_EQ(percent, 5.f);
    // The time left is measured against a clock that may move between the press and this read,
    // hence the tolerance of one second.
    EXPECT_NEAR(left, 600.0, 1.0);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"INCOME_BONUS_FREE"}));
    EXPECT_FALSE(Bonus().IsVisible());
}

TEST_F(SmallScreens, ThePaidBonusIsBoughtOnceAndReachesTheDiskWithItsPayment) {
    // One short of the price of 20, so the purchase must be refused and leave balance, bonus and
    // analytics untouched.
    SetPremium(19);
    OpenBonus();
    // Throws away the sounds of the opening, so that the exact comparison below sees only what the
    // press played.
    Sounds();
    ASSERT_TRUE(Press(kBonus + "Premium/PremiumButton"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sounds/UI/Wrong"}));
    EXPECT_EQ(Saver()->GetPremium(), 19);
    EXPECT_FLOAT_EQ(SavedBonus().first, 0.f);
    EXPECT_TRUE(Bonus().IsVisible());
    EXPECT_TRUE(analytics->events.empty());

    // Enough for two purchases at 20 each. A second one going through would therefore show as 5
    // left instead of 25, rather than being stopped by a lack of money.
    SetPremium(45);
    ASSERT_TRUE(Press(kBonus + "Premium/PremiumButton"));
    EXPECT_FALSE(Press(kBonus + "Premium/PremiumButton")) << "the closing screen takes no tap";
    Bonus().OnPremiumBonusClicked();  // nor a click that was already on its way
    EXPECT_EQ(Saver()->GetPremium(), 25) << "paid once";
    EXPECT_FLOAT_EQ(SavedBonus().first, 10.f);
    EXPECT_NEAR(SavedBonus().second, 900.0, 1.0);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"INCOME_BONUS_PREMIUM"}));
    Launch();  // killed right after the purchase: what was paid for is there
    EXPECT_EQ(Saver()->GetPremium(), 25);
    EXPECT_FLOAT_EQ(SavedBonus().first, 10.f);
}

TEST_F(SmallScreens, TheDialogShowsItsContextAndTheAnswerRunsItsAction) {
    DialogScreen& dialog = *Ui().DialogScreen;
    int ended = 0;
    // The first two values are keys of the string table, not the text shown: UI_WELCOME_TITLE
    // appears as "Welcome!".
    dialog.SetContext({"UI_WELCOME_TITLE", "UI_START", [&] { ++ended; }});
    dialog.Show();
    Frames(20);
    EXPECT_EQ(TextOf(dialog.npcTextLabel), "Welcome!");
    EXPECT_EQ(TextOf(dialog.optionTextLabel), "Start");
    ASSERT_TRUE(Press("/UI/Canvas/DialogScreen/OptionButton"));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(dialog.IsVisible()) << "the action, not the dialog, closes it";
    // The context is replaced while the dialog is open, and the labels follow without another
    // Show. A null action is allowed: the button still takes the press, but nothing runs and the
    // count stays at 1.
    dialog.SetContext({"UI_DAY_END", "UI_CLOSE", nullptr});
    EXPECT_TRUE(Press("/UI/Canvas/DialogScreen/OptionButton"));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(TextOf(dialog.npcTextLabel), "Day over");
}

TEST_F(SmallScreens, ThirtyUnitsComeOutInBoxesOfTwelveTwelveAndSixAndNoneIsLost) {
    // The expected boxes rest on this size: 30 in stock gives 12 and leaves 18, then 12 and leaves
    // 6, then a last box of 6.
    ASSERT_EQ(Product(1)->AmountInBox(), 12);
    Saver()->AddWarehouseProduct(1, 30);
    Saver()->SaveData();
    OpenWarehouse();
    EXPECT_TRUE(Has(Sounds(), "Sounds/UI/ShowShop"));
    EXPECT_FALSE(EmptyNoteShown());
    for (const int expected : {12, 12, 6}) {
        ASSERT_EQ(Rows().size(), 1u);
        // Taken anew on each pass, because the Launch at the end of the pass destroys the row.
        WarehouseProductElementUI& row = *Rows()[0];
        EXPECT_EQ(TextOf(row._takeText), "Take out x" + std::to_string(expected));
        EXPECT_EQ(TextOf(row._productAmountInWarehouseText), std::to_string(Stock(1)));
        EXPECT_EQ(TextOf(row._marketPrice), "$3.49");
        const int before = Stock(1) + UnitsOnTheFloor();
        ASSERT_TRUE(row._takeButton->Press());
        Frames(1);
        // Relies on the newest box being the last in the list.
        EXPECT_EQ(Env()->GetAllCardboxes().back()->GetProductsNumber(), expected);
        EXPECT_EQ(Stock(1) + UnitsOnTheFloor(), before);
        // Whatever reaches the disk next, a forced save of something else included, holds
        // the stock and the boxes together.
        Game().IncreasePremium(1);
        Launch();
        EXPECT_EQ(Stock(1) + UnitsOnTheFloor(), 30) << "after taking " << expected;
        // Also needed after the last pass, as the checks below the loop read the list and the note
        // of an open screen.
        OpenWarehouse();
    }
    EXPECT_EQ(Stock(1), 0);
    EXPECT_TRUE(Saver()->GetWarehouseProducts().empty()) << "the record goes at 0";
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(EmptyNoteShown());
}

TEST_F(SmallScreens, ATakeOutThatNeverReachedTheDiskLeavesTheStockWhole) {
    Saver()->AddWarehouseProduct(1, 30);
    Saver()->SaveData();
    OpenWarehouse();
    // No frame runs between the press and the launch. Stock and boxes both come back from the save
    // made above, so all 30 units are in stock and none is on the floor as well.
    ASSERT_TRUE(Rows()[0]->_takeButton->Press());
    Launch();  // killed before any save
    EXPECT_EQ(Stock(1), 30);
    EXPECT_EQ(UnitsOnTheFloor(), 0);
}

TEST_F(SmallScreens, ABoxTakesOutOnlyWhatFitsItsSpots) {
    // Twenty to a box by the catalogue, in a box with twelve spots.
    ProductData big;
    std::vector<std::string> problems;
    big.Load(nlohmann::json::parse(R"({"productId": 950, "boxNumber": 20, "cardboxModel": "_Prefabs/Cardbox_Medium",
        "productModelName": "Products/Cereal_Chokipik"})"),
             problems);
    ASSERT_TRUE(problems.empty());
    Saver()->AddWarehouseProduct(950, 26);
    // The game:: prefix is needed because the fixture's Warehouse() hides the class name here. The
    // number of spots limits the box, not the 20 of the catalogue: 26 goes down to 14, then 2,
    // then 0. Taking 20 off the stock for a box that holds 12 would lose 8 units.
    CardboxGeneral* box = game::Warehouse::TakeOut(&big);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetProductsNumber(), 12);
    EXPECT_EQ(Stock(950), 14) << "what did not fit stays in the stock";
    EXPECT_EQ(game::Warehouse::TakeOut(&big)->GetProductsNumber(), 12);
    EXPECT_EQ(game::Warehouse::TakeOut(&big)->GetProductsNumber(), 2);
    EXPECT_TRUE(Saver()->GetWarehouseProducts().empty());
    // Callers have to expect null here, since no box is made for an empty stock.
    EXPECT_EQ(game::Warehouse::TakeOut(&big), nullptr) << "nothing left to take";
    EXPECT_EQ(UnitsOnTheFloor(), 26);
}

TEST_F(SmallScreens, AnUnknownProductLeavesABlankRowThatTakesNothing) {
    Saver()->AddWarehouseProduct(9999, 5);
    Saver()->AddWarehouseProduct(1, 3);
    std::vector<std::string> errors;
    // Added before the screen opens, because the error is logged while the rows are filled. It is
    // removed straight afterwards, as the lambda writes to a local vector that must not be used
    // once the test has ended.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    OpenWarehouse();
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(Has(errors, "null for itemId: 9999"));
    ASSERT_EQ(Rows().size(), 2u);
    WarehouseProductElementUI* blank = RowOf(-1);
    ASSERT_TRUE(blank);
    EXPECT_EQ(TextOf(blank->_takeText), "") << "left as the template made it";
    // The button of the blank row still accepts the press, so it is the handler behind it that
    // must cope with the missing product and leave the 5 units alone.
    ASSERT_TRUE(blank->_takeButton->Press());
    EXPECT_EQ(Stock(9999), 5);
    EXPECT_EQ(Env()->GetAllCardboxes().size(), 0u);
    ASSERT_TRUE(RowOf(1));
    // Fewer units than a full box of 12, so the row offers the 3 there are. The unknown product
    // beside it does not keep this row from being filled.
    EXPECT_EQ(TextOf(RowOf(1)->_takeText), "Take out x3");
}

TEST_F(SmallScreens, AnEmptyWarehouseShowsOnlyItsNote) {
    // Nothing is added to the stock first, so the list is built from a save without warehouse
    // products.
    OpenWarehouse();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(EmptyNoteShown());
    EXPECT_EQ(scene->Find(kWarehouse + "/EmptyInfo")->GetComponent<engine::ui::Text>()->text(),
              "The warehouse is empty");
}
