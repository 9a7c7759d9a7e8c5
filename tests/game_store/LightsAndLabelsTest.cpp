/*
 * Covers two things the environment drives: the lights that follow the time of day, and the price
 * labels on shelves. A shelf gains a label with its first unit and loses it with its last, while
 * the environment keeps the labels grouped by product so that a price change reaches them
 * together. The tap tests pick up and release a box to show that carrying one turns the labels'
 * colliders off and on.
 */
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/TextLabel3D.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/store/orders/ProductManager.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// Builds bare shelves and reads their labels. The readers accept a shelf without a label, which
// shows as "no label" and counts as not tappable.
class LightsAndLabels : public StoreFixture {
protected:
    // A cupboard of `shelves` shelves filed in the store (no furniture entry: it is not saved).
    std::vector<Shelf*> Shelves(int shelves) {
        auto* go = scene->CreateGameObject("Rack");
        std::vector<Shelf*> out;
        for (int i = 0; i < shelves; ++i) {
            auto* s = scene->CreateGameObject("Shelf" + std::to_string(i), go->transform());
            out.push_back(s->AddComponent<Shelf>());
        }
        return out;
    }
    ShopProduct* Unit(int id) { return ProductManager::Instance()->SpawnProduct(Product(id)); }
    static std::string Shown(const Shelf* s) { return s->priceLabel ? s->priceLabel->Price->GetText() : "no label"; }
    static bool Tappable(const Shelf* s) { return s->priceLabel && s->priceLabel->collid->enabled(); }
    static int Labels() {
        int n = 0;
        // The instance list can contain null entries, so only live labels are counted.
        for (const auto& l : PriceLabel::Instances) n += l ? 1 : 0;
        return n;
    }
};

TEST_F(LightsAndLabels, TheLightsFollowTheDayFractionAndIgnoreSmallChanges) {
    auto* env = Env();
    struct Case {
        float fraction, temperature, main, second;
    };
    // Full day light until the middle of the day, night temperature and darkness at its end.
    for (const Case c : {Case{0.3f, 5000, 3, 2}, Case{0.75f, 4000, 1.5f, 1}, Case{1.2f, 3000, 0, 0}}) {
        // The values fall in a straight line from the middle of the day to its end: 0.75 is
        // halfway, so 3 becomes 1.5 and 5000 becomes 4000. Past 1 they stay at the night values
        // instead of going negative.
        env->UpdateToTime(c.fraction);
        EXPECT_FLOAT_EQ(env->mainLightTemperature, c.temperature) << c.fraction;
        EXPECT_FLOAT_EQ(env->MainLight->intensity, c.main) << c.fraction;
        EXPECT_FLOAT_EQ(env->SecondLight->intensity, c.second) << c.fraction;
    }
    env->UpdateToTime(0.5f);
    EXPECT_FLOAT_EQ(env->MainLight->intensity, 3);
    env->UpdateToTime(0.505f);  // within 0.01 of the last applied fraction
    // A skipped update does not become the new reference, so a run of tiny steps is still measured
    // from 0.5 and takes effect once it has gone far enough.
    EXPECT_FLOAT_EQ(env->floatLastTime, 0.5f);
    // Had the change been applied, the intensity would be about 2.97.
    EXPECT_FLOAT_EQ(env->MainLight->intensity, 3);
    // The warm evening light is redder than the day light.
    const auto day = Environment::ColorOfTemperature(5000), night = Environment::ColorOfTemperature(3000);
    EXPECT_FLOAT_EQ(day.r, 1.f);
    EXPECT_LT(night.b, day.b);
}

TEST_F(LightsAndLabels, PricesShowWithTwoDecimalsAndNothingAtZero) {
    struct Case {
        float price;
        const char* text;
    };
    // The dash depends on the price itself, not on the rounded text: 0.004 is above zero and
    // therefore shows as $0.00. Large amounts get no thousands separator.
    for (const Case c :
         {Case{2.5f, "$2.50"}, Case{0.f, "-"}, Case{-1.f, "-"}, Case{0.004f, "$0.00"}, Case{1234.567f, "$1234.57"}})
        EXPECT_EQ(PriceLabel::FormatPrice(c.price), c.text) << c.price;
}

TEST_F(LightsAndLabels, TheFirstUnitBringsTheLabelAndTheLastTakesItAway) {
    auto shelves = Shelves(3);
    const auto* cereal = Product(1);
    Saver()->SetProductPrice(1, 2.5f);
    for (Shelf* s : shelves) s->AddProduct(Unit(1), nullptr, false, false);
    shelves[0]->AddProduct(Unit(1), nullptr, false, false);
    EXPECT_EQ(Shown(shelves[0]), "$2.50");
    // Four units lie on three shelves, and the count is 3: a label belongs to a shelf, not to a
    // unit.
    EXPECT_EQ(Env()->priceLabels[cereal].size(), 3u);
    EXPECT_EQ(Labels(), 3);

    // A confirmed new price reaches every label of the product at once.
    Saver()->SetProductPrice(1, 3.1f);
    // The new price is stored first, because the value passed here is read back through the
    // product.
    Env()->UpdatePrices(cereal, cereal->MyStorePrice());
    for (Shelf* s : shelves) EXPECT_EQ(Shown(s), "$3.10");

    // This shelf held a single unit, so taking it also clears the shelf's product and its label.
    ShopProduct* last = shelves[1]->RemoveLastProduct();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(shelves[1]->priceLabel, nullptr);
    EXPECT_EQ(shelves[1]->CurrentProductType(), nullptr);
    EXPECT_EQ(Env()->priceLabels[cereal].size(), 2u);
    shelves[0]->RemoveLastProduct();
    EXPECT_EQ(Shown(shelves[0]), "$3.10") << "one unit left keeps the label";
    // The removed label leaves the product's group at once, but its object is counted only after a
    // frame has passed, when destruction has taken effect.
    Frames(1);
    EXPECT_EQ(Labels(), 2);
    // The emptied shelf takes another product.
    shelves[1]->AddProduct(Unit(3), nullptr, false, false);
    EXPECT_EQ(shelves[1]->CurrentProductType(), Product(3));
}

TEST_F(LightsAndLabels, LabelsAnswerTapsOnlyWhileTheHandsAreEmpty) {
    auto shelves = Shelves(2);
    // Nothing registered: picking up changes nothing.
    auto* box = GoodsBox(1, 4, {0, 0.3f, 2});
    // With no labels yet, the grab and the release have to cope with an empty set.
    box->Grab(true);
    Interaction()->LeaveGrabbed(box);

    shelves[0]->AddProduct(Unit(1), nullptr, false, false);
    EXPECT_TRUE(Tappable(shelves[0]));
    box->Grab(true);
    EXPECT_FALSE(Tappable(shelves[0]));
    // A label made while placing from the box in hand starts deaf too.
    shelves[1]->AddProduct(Unit(1), nullptr, false, true);
    EXPECT_FALSE(Tappable(shelves[1]));
    Interaction()->LeaveGrabbed(box);
    EXPECT_TRUE(Tappable(shelves[0]));
    // This label was created while the box was in hand and was never enabled before, so the
    // release has to reach it as well as the older one.
    EXPECT_TRUE(Tappable(shelves[1]));
    EXPECT_EQ(box->transform()->parent(), Env()->CardboxSpawner->transform()) << "a released box lies on the floor";
}

TEST_F(LightsAndLabels, AnOverridingLabelNeverOpensTheEditorButStillReportsTheTap) {
    auto* label = Env()->CreatePrice();
    ASSERT_NE(label, nullptr);
    int overridden = 0;
    label->OverridenOnInteractionAction = [&] { ++overridden; };
    // Listens to the notice shared by the whole label class, which is separate from the override
    // set on this one label.
    testing_support::NoticeRecorder reported(PriceLabel::OnInteraction);
    // The class also has a notice named OnInteraction, which hides the inherited method of that
    // name; the cast to the base type reaches the method.
    static_cast<Interactable*>(label)->OnInteraction(Interaction());
    EXPECT_EQ(overridden, 1);
    EXPECT_EQ(reported.count(), 1);
}

}  // namespace
