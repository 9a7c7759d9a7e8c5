// The price editor as a player meets it: opened from the game manager for an item,
// moved with the slider and the cent buttons, confirmed; what is charged, stored and
// shown, for goods and for the dormant washing, gym and fuel kinds.
#include <memory>

#include "ScreensFixture.h"
#include "engine/render/TextLabel3D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/scene/ScaledObject.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/ui/MessageScreen.h"
#include "game/ui/screens/EditPriceScreen.h"

using namespace game;

namespace {

// Builds a content object from JSON, so a test can choose its own prices. A problem in the JSON
// fails the test but still returns the object. The caller owns it and has to keep it alive while
// the editor, which gets only a pointer, is open on it.
template <class T>
std::unique_ptr<T> Asset(const char* json) {
    auto asset = std::make_unique<T>();
    std::vector<std::string> problems;
    asset->Load(nlohmann::json::parse(json), problems);
    EXPECT_TRUE(problems.empty()) << json;
    return asset;
}

// Market 2, reference factor 1.25, multiplier 1: the worked example of the surcharge.
constexpr const char* kExample = R"({"productId": 901, "unitPrice": 1, "marketPrice": 2, "premiumPriceFactor": 1.25,
                                     "premiumCountFactor": 1, "maxPriceFactor": 2})";

// Opens the editor through the game manager, moves its slider or buttons, and reads back the
// texts, the saved premium and the stored price. Slide() passes on the raw slider value, while
// Shown(), Surcharge() and the stored price follow from its two-decimal rounding. Most tests use
// the kExample item, whose surcharge starts above 2 x 1.25 = 2.50.
class PriceEditor : public ScreensFixture {
protected:
    EditPriceScreen& Editor() { return *Ui().PriceScreen; }
    template <class T>
    void Open(const T* item) {
        Game().ShowPriceChangeLabel(item);
        // Gives the opening a third of a second before the test goes on.
        Frames(20);
    }
    // The slider moved by the player's finger to this raw value.
    void Slide(float value) { Editor().Slider->SetValue(value); }
    std::string Shown() { return TextOf(Editor().Price); }
    std::string Surcharge() { return TextOf(Editor().PremiumPrice); }
    // False also when the editor has no scaled object, so a check that it does not pulse needs the
    // pointer tested first.
    bool Pulsing() { return Editor().scaled && Editor().scaled->IsScaling(); }
    // Takes off whatever the save holds and adds the wanted amount, so the balance is exact
    // whatever a new game starts with.
    void SetPremium(int value) {
        Saver()->DecreasePremium(Saver()->GetPremium());
        Saver()->IncreasePremium(value);
    }
};

}  // namespace

// Compares the values that ValuesOf() draws from the four kinds of item, without opening a screen.
TEST(PriceEditorKinds, EachKindHasItsMaximumFactorsAndLines) {
    const auto product =
        Asset<ProductData>(R"({"productId": 901, "unitPrice": 1.1, "marketPrice": 2, "maxPriceFactor": 3,
        "premiumPriceFactor": 1.2, "premiumCountFactor": 4})");
    const auto washing = Asset<WashingData>(R"({"productId": 902, "unitPrice": 5, "marketPrice": 8, "maxPriceFactor": 2,
        "premiumPriceFactor": 1.3, "premiumCountFactor": 4})");
    const auto gym =
        Asset<GymMachineData>(R"({"productId": 903, "usePrice": 2, "marketUsePrice": 4, "premiumPriceFactor": 1.4,
        "extraPremiumPriceChangePriceMultiplier": 3})");
    const auto fuel =
        Asset<FuelType>(R"({"productId": 904, "unitPrice": 1.5, "MarketPrice": 2.2, "PremiumPriceFactor": 1.5})");
    struct Case {
        const char* kind;
        EditPriceScreen::ItemValues v;
        float cost, market, max, factor, multiplier;
        bool product, stored;
    };
    // The maximum is the market price times a factor: 2 x 3 = 6 for the product and 8 x 2 = 16 for
    // washing. The gym and fuel data name no maximum factor and come out at 1.5 times the market
    // price, 6 and 3.3. Washing keeps a multiplier of 1 although its JSON sets premiumCountFactor
    // to 4.
    for (const Case& c : {Case{"product", EditPriceScreen::ValuesOf(*product), 1.1f, 2, 6, 1.2f, 4, true, true},
                          Case{"washing", EditPriceScreen::ValuesOf(*washing), 5, 8, 16, 1.3f, 1, false, true},
                          Case{"gym", EditPriceScreen::ValuesOf(*gym), 2, 4, 6, 1.4f, 3, false, false},
                          Case{"fuel", EditPriceScreen::ValuesOf(*fuel), 1.5f, 2.2f, 3.3f, 1.5f, 1, false, false}}) {
        EXPECT_FLOAT_EQ(c.v.cost, c.cost) << c.kind;
        EXPECT_FLOAT_EQ(c.v.market, c.market) << c.kind;
        EXPECT_FLOAT_EQ(c.v.maxValue, c.max) << c.kind;
        EXPECT_FLOAT_EQ(c.v.premiumFactor, c.factor) << c.kind;
        EXPECT_FLOAT_EQ(c.v.multiplier, c.multiplier) << c.kind;
        EXPECT_EQ(c.v.isProduct, c.product) << c.kind;
        EXPECT_EQ(c.v.storesPrice, c.stored) << c.kind;
    }
    EXPECT_EQ(EditPriceScreen::ValuesOf(*washing).name, "");
    EXPECT_FLOAT_EQ(EditPriceScreen::ValuesOf(*gym).current, 2.f) << "a use costs its use price";
    EXPECT_FLOAT_EQ(EditPriceScreen::ValuesOf(*fuel).current, 1.5f) << "a fuel sells at its unit price";
}

TEST(PriceEditorKinds, TheSurchargeCountsEveryStartedHalfUnitAboveTheReference) {
    struct Case {
        float price, multiplier;
        int premium;
    };
    // The reference is 2 x 1.25 = 2.50, and a price right on it is free. Above it the excess is
    // counted in halves, times the multiplier, plus one, with the fraction dropped: 3.00 gives
    // 0.50 / 0.5 + 1 = 2, and with multiplier 2 it gives 2 + 1 = 3. A single cent above, 2.51,
    // already costs 1.
    for (const Case c : {Case{2.50f, 1, 0}, Case{2.51f, 1, 1}, Case{3.00f, 1, 2}, Case{3.50f, 1, 3}, Case{3.00f, 2, 3},
                         Case{1.00f, 1, 0}})
        EXPECT_EQ(EditPriceScreen::PremiumFor(c.price, 2.f, 1.25f, c.multiplier), c.premium)
            << c.price << " x" << c.multiplier;
    // A market price of 0 in the content charges nothing rather than dividing by it.
    EXPECT_EQ(EditPriceScreen::PremiumFor(5.f, 0.f, 1.25f, 1.f), 0);
}

TEST_F(PriceEditor, OpeningShowsTheItemAndChargesWhatTheShownPriceCosts) {
    const auto item = Asset<ProductData>(kExample);
    Open(item.get());
    EXPECT_EQ(Ui().CurrentScreenName(), "PriceScreen");
    EXPECT_TRUE(Editor().IsVisible());
    EXPECT_EQ(TextOf(Editor().MarketPrice), "MARKET PRICE $2");
    EXPECT_EQ(TextOf(Editor().Cost), "$1");
    EXPECT_TRUE(Editor().Cost->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), "$1.00") << "a product without a stored price opens at its unit price";
    EXPECT_EQ(Surcharge(), "<sprite index=1> 0");
    // Profit on goods is the shown price less the unit price, here 1.00 - 1.00.
    EXPECT_EQ(TextOf(Editor().Profit), "$0.00");
    // Market price 2 times maxPriceFactor 2.
    EXPECT_FLOAT_EQ(Editor().Slider->maxValue(), 4.f);

    // The fee follows the two-decimal price the player reads, not the slider's raw value.
    struct Step {
        float raw;
        const char* shown;
        const char* premium;
        const char* profit;
    };
    // 2.504 and 2.506 lie on either side of the rounding step: the first reads 2.50 and is free,
    // the second reads 2.51 and costs 1, though both raw values are above the reference. The last
    // case sells below cost and shows the loss with the minus after the dollar sign.
    for (const Step s :
         {Step{2.504f, "$2.50", "<sprite index=1> 0", "$1.50"}, Step{2.506f, "$2.51", "<sprite index=1> 1", "$1.51"},
          Step{3.5f, "$3.50", "<sprite index=1> 3", "$2.50"}, Step{0.5f, "$0.50", "<sprite index=1> 0", "$-0.50"}}) {
        Slide(s.raw);
        EXPECT_EQ(Shown(), s.shown) << s.raw;
        EXPECT_EQ(Surcharge(), s.premium) << s.raw;
        EXPECT_EQ(TextOf(Editor().Profit), s.profit) << s.raw;
    }
}

TEST_F(PriceEditor, AStoredPriceAboveTheReferenceBecomesTheReference) {
    const auto item = Asset<ProductData>(kExample);
    // The price is stored before opening, because the editor works out its reference when it
    // opens.
    item->SetMyStorePrice(3.f);
    Open(item.get());
    EXPECT_EQ(Shown(), "$3.00");
    EXPECT_EQ(Surcharge(), "<sprite index=1> 0");
    // 3.00 / 2 = 1.5 takes the place of the item's own 1.25, so a price the player already has is
    // not charged again.
    EXPECT_FLOAT_EQ(Editor().referencePriceFactor, 1.5f);
    // One cent above the new reference starts the first half unit, so it costs 1.
    Editor().OnIncreaseClick();
    EXPECT_EQ(Shown(), "$3.01");
    EXPECT_EQ(Surcharge(), "<sprite index=1> 1");
}

TEST_F(PriceEditor, TheCentButtonsStopAtTheSlidersBounds) {
    const auto item = Asset<ProductData>(kExample);
    Open(item.get());
    Slide(4.f);
    ASSERT_TRUE(Press("/UI/Canvas/PriceScreen/Content/IncreaseButton"));
    EXPECT_EQ(Shown(), "$4.00");
    Slide(0.f);
    // The slider does not go down to 0: the lowest price is one cent.
    EXPECT_EQ(Shown(), "$0.01");
    ASSERT_TRUE(Press("/UI/Canvas/PriceScreen/Content/DecreaseButton"));
    EXPECT_EQ(Shown(), "$0.01");
    // After stopping at the bottom, the price moves up again by exactly one cent.
    Editor().OnIncreaseClick();
    EXPECT_EQ(Shown(), "$0.02");
}

TEST_F(PriceEditor, ConfirmChargesOnceStoresTheShownPriceAndRelabelsTheProduct) {
    // A product from the catalogue rather than a local asset, since it has to be found again after
    // the relaunch.
    const ProductData* cereal = Product(1);
    // Two labels, to show that the new price reaches all labels of a product and not just one.
    PriceLabel* labels[] = {Env()->CreatePrice(), Env()->CreatePrice()};
    for (PriceLabel* l : labels) Env()->AddPriceLabel(cereal, l);
    SetPremium(10);
    Open(cereal);
    // 1.01 x 3.49 = 3.5249 is the reference: 4.00 is 0.4751 above it, so 0.95 + 1 = 1.
    Slide(4.004f);
    ASSERT_EQ(Surcharge(), "<sprite index=1> 1");
    ASSERT_TRUE(Press("/UI/Canvas/PriceScreen/Content/ConfirmButton"));
    EXPECT_FALSE(Press("/UI/Canvas/PriceScreen/Content/ConfirmButton")) << "the closing screen takes no tap";
    // Calls the handler directly, past the button that no longer takes presses, so the editor
    // itself has to refuse the second charge.
    Editor().ConfirmPrice();  // nor a click that was already on its way
    EXPECT_EQ(Saver()->GetPremium(), 9) << "charged once";
    EXPECT_FLOAT_EQ(cereal->MyStorePrice(), 4.f);
    for (PriceLabel* l : labels) EXPECT_EQ(l->Price->GetText(), "$4.00");
    EXPECT_EQ(Ui().CurrentScreenName(), "ActionsScreen");
    EXPECT_TRUE(Has(Sounds(), "Sounds/UI/Click"));
    Launch();  // the price and the charge are on disk
    // Looked up anew, because the relaunch loads the game again and only the saved price counts
    // here.
    EXPECT_FLOAT_EQ(Product(1)->MyStorePrice(), 4.f);
    EXPECT_EQ(Saver()->GetPremium(), 9);
}

TEST_F(PriceEditor, ASurchargeThePlayerCannotPayKeepsTheOldPriceAndTheEditorOpen) {
    const auto item = Asset<ProductData>(kExample);
    // One less than the fee of 3 that a price of 3.50 costs.
    SetPremium(2);
    Open(item.get());
    Slide(3.5f);
    ASSERT_EQ(Surcharge(), "<sprite index=1> 3");
    Editor().ConfirmPrice();
    EXPECT_EQ(TextOf(Ui().BottomMessageScreen->ActionName), EditPriceScreen::notEnoughPremiumError);
    EXPECT_GT(Ui().BottomMessageScreen->transform()->GetSiblingIndex(), Editor().transform()->GetSiblingIndex())
        << "the line draws over the editor, not under it";
    EXPECT_TRUE(Has(Sounds(), "Sounds/UI/Click"));
    EXPECT_EQ(Saver()->GetPremium(), 2);
    // Nothing was stored, so the product still answers with its unit price of 1.
    EXPECT_FLOAT_EQ(item->MyStorePrice(), 1.f);
    EXPECT_EQ(Ui().CurrentScreenName(), "PriceScreen");
    EXPECT_TRUE(Editor().IsVisible());
    Seconds(5.2f);
    EXPECT_FALSE(Ui().BottomMessageScreen->InteractionHint->activeSelf()) << "the error goes after 5 s";
}

TEST_F(PriceEditor, WhatIsNotKeptOrHasNoMarketPriceCostsNothing) {
    const auto gym =
        Asset<GymMachineData>(R"({"productId": 903, "usePrice": 2, "marketUsePrice": 2, "premiumPriceFactor": 1.25})");
    const auto fuel =
        Asset<FuelType>(R"({"productId": 904, "unitPrice": 2, "MarketPrice": 2, "PremiumPriceFactor": 1.25})");
    const auto washing = Asset<WashingData>(R"({"productId": 902, "unitPrice": 2, "marketPrice": 2, "maxPriceFactor": 2,
        "premiumPriceFactor": 1.25})");
    const auto free = Asset<ProductData>(R"({"productId": 905, "unitPrice": 1, "marketPrice": 0})");
    int fuelNotices = 0, washNotices = 0;
    // The events are static and the handlers count in local variables, so both are removed at the
    // end of the test.
    const auto fuelToken = FuelType::MarketPriceChanged.Add([&](const FuelType*) { ++fuelNotices; });
    const auto washToken = WashingData::PriceChanged.Add([&] { ++washNotices; });
    // With no premium at all, a confirmation goes through only if the fee is 0.
    SetPremium(0);

    Open(gym.get());
    EXPECT_FALSE(Editor().Cost->gameObject()->activeSelf());
    Slide(3.f);
    // 3.00 is half a unit above the reference of 2.50 and would cost 2, but a gym price is not
    // stored and so costs nothing.
    EXPECT_EQ(Surcharge(), "<sprite index=1> 0");
    EXPECT_EQ(TextOf(Editor().Profit), "$3.00") << "the price itself for what is not goods";
    Editor().ConfirmPrice();
    EXPECT_FLOAT_EQ(gym->MyStorePrice(), 2.f) << "the use price does not change";

    Open(fuel.get());
    Slide(3.f);
    EXPECT_EQ(Surcharge(), "<sprite index=1> 0");
    Editor().ConfirmPrice();
    // The fuel price is announced once on confirming, free of charge.
    EXPECT_EQ(fuelNotices, 1);

    // A washing price is kept, so it pays its fee like goods.
    Open(washing.get());
    Slide(3.f);
    // The same prices as for the gym and fuel above, but this kind is stored, so the fee is 2.
    EXPECT_EQ(Surcharge(), "<sprite index=1> 2");
    Editor().ConfirmPrice();
    EXPECT_EQ(washNotices, 0) << "not paid";
    EXPECT_EQ(Ui().CurrentScreenName(), "PriceScreen");

    // Opened for no item (a label of an empty shelf) right after it, it charges nothing.
    Open(static_cast<const ProductData*>(nullptr));
    // The washing editor was left open with a fee of 2, which must not pass over to the empty
    // opening.
    EXPECT_EQ(Editor().premiumValue, 0);
    Editor().ConfirmPrice();
    EXPECT_EQ(Ui().CurrentScreenName(), "ActionsScreen");

    Open(free.get());
    // A market price of 0 would make the maximum 0, below the minimum, so the maximum is raised to
    // the minimum.
    EXPECT_FLOAT_EQ(Editor().Slider->maxValue(), Editor().minValue) << "the range keeps its minimum";
    EXPECT_EQ(Surcharge(), "<sprite index=1> 0");
    Editor().ConfirmPrice();
    EXPECT_EQ(Ui().CurrentScreenName(), "ActionsScreen");
    // Both counters end with this test, so the handlers that refer to them must not stay
    // registered.
    FuelType::MarketPriceChanged.Remove(fuelToken);
    WashingData::PriceChanged.Remove(washToken);
}

TEST_F(PriceEditor, TheMarketPricePulsesOnlyWhileTheEditorIsOpen) {
    const auto item = Asset<ProductData>(kExample);
    Open(item.get());
    ASSERT_TRUE(Editor().scaled);
    EXPECT_TRUE(Pulsing());
    // Switching screens skips ConfirmPrice(), so the pulse has to stop with the closing of the
    // screen.
    Game().ShowInGame();  // left without a confirmed price
    EXPECT_FALSE(Pulsing());
    Open(item.get());
    EXPECT_TRUE(Pulsing());
    Open(item.get());  // opened again over itself
    EXPECT_TRUE(Pulsing());
    // Kill() returns how many tweens it stopped on the object. A second opening that added its own
    // pulse to the first would make this 2.
    EXPECT_EQ(engine::tween::Kill(Editor().MarketPrice->transform()), 1) << "one pulse, not one per opening";
}
