// The small scene of one washing bay, as a developer looks at it, with the game's
// interface and money over it: a delivery bought on the computer's car-wash page costs
// its price once, counts down on the page, and a premium speed-up ends it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/consent/GDPRMain.h"
#include "game/expansion/carwash/BuyCleaningFluidOrderEntry.h"
#include "game/expansion/carwash/CleaningFluidOrderWidgets.h"
#include "game/expansion/carwash/CleaningFluidOrdersManager.h"
#include "game/expansion/carwash/WashingStation.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/shop/BuyableListView.h"
#include "game/ui/shop/ShopScreen.h"
#include "support/GameManagers.h"
#include "support/GameSceneTest.h"

using namespace game;

namespace {

class BayScene : public testing_support::GameSceneTest {
protected:
    BayScene() : GameSceneTest(1280, 720) {}
    void SetUp() override {
        GameSceneTest::SetUp();
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = true;
        recorder = &engine::Audio::UseRecorder();
        ASSERT_TRUE(scene->LoadFromResource("Scenes/WashingBay"));
        Build(R"({"name": "UI", "template": "_Prefabs/UI/MainUI"})");
        scene->InstantiateJson(testing_support::GameSceneSoundEngine());
        Build(R"({"name": "GameManager", "components": [{"type": "GameManager", "mainUIManager": "/UI"}]})");
        Frame(10);
    }
    void TearDown() override {
        Corvane::GDPR::GDPRMain::AssumeConsentWhenUnanswered = false;
        GameSceneTest::TearDown();
    }
    MainUIManager& UI() { return *GameManager::Instance()->mainUIManager; }
    DataSaver& Saver() { return *DataSaver::Instance(); }
    int Clips(const char* name) {
        int n = 0;
        for (const auto& p : recorder->played()) n += p.clip.substr(p.clip.rfind('/') + 1) == name ? 1 : 0;
        return n;
    }
    engine::RecordingAudioDevice* recorder = nullptr;
};

TEST_F(BayScene, ADeliveryBoughtOnThePageIsPaidOnceAndAPremiumSpeedUpEndsIt) {
    // The scene sets its bay up: the wash price on the tag, the empty tank's sign.
    WashingStation& bay = *WashingStationsManager::Instance()->washingStations.front();
    EXPECT_EQ(bay.priceLabel->Price->GetText(), "$8.00");
    EXPECT_TRUE(bay.IsLowSupplyAmountInfoActive());

    ShopScreen& shop = *UI().ShopScreen;
    CleaningFluidOrdersManager& orders = *CleaningFluidOrdersManager::Instance();
    shop.InitCleaningFluidsOrdersProducts(orders.CleaningFluidOrdersData());
    shop.RenderCleaningFluidsEntries();
    UI().ShowComputerScreen();
    shop.ForceTab(4);
    shop.ForceManagementTab(4);
    Frame(20);
    auto* entry = dynamic_cast<BuyCleaningFluidOrderEntry*>(shop.CleaningFluidsOrdersView->Updatables().front());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Price->text(), "$40");
    const float money = Saver().GetDollars();
    ASSERT_GE(money, 40.f);

    // Pressed as a finger would, twice: the second press meets the running order.
    ASSERT_TRUE(entry->buyButton->Press());
    ASSERT_TRUE(entry->buyButton->Press());
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money - 40);
    EXPECT_EQ(Clips("Completed"), 1);
    ASSERT_TRUE(orders.HasActiveOrder());
    const float start = orders.RemainTime;
    EXPECT_GE(start, 60.f);
    EXPECT_LE(start, 90.f);

    auto* line = shop.transform()
                     ->Find("Content/Pages/Sections/CleaningFluids/Side/NextDelivery")
                     ->gameObject()
                     ->GetComponent<CleaningFluidOrderTimeElement>();
    auto* status = shop.transform()
                       ->Find("Content/Pages/Sections/CleaningFluids/Side")
                       ->gameObject()
                       ->GetComponent<CleaningFluidsOrderStatus>();
    Frame(5 * 60);
    EXPECT_NEAR(orders.RemainTime, start - 5, 0.1f);
    // The delivery time is drawn from 60 to 90 s: 5 s on, the line shows under or over a minute.
    const std::string& shown = line->label->text();
    EXPECT_TRUE(shown.rfind("Next delivery 1:", 0) == 0 || shown.rfind("Next delivery 0:5", 0) == 0) << shown;
    EXPECT_TRUE(status->speedUpButtonsGroup->activeSelf());
    const int premium = Saver().GetPremium();
    const int price = status->premiumVal;
    EXPECT_EQ(price, static_cast<int>(orders.RemainTime / 30) + 1);
    ASSERT_GE(premium, price);
    ASSERT_TRUE(status->speedUpPremiumButton->Press());
    EXPECT_EQ(Saver().GetPremium(), premium - price);
    EXPECT_FALSE(orders.HasActiveOrder());
    EXPECT_TRUE(orders.TankerOnRoad);
    EXPECT_FALSE(status->speedUpButtonsGroup->activeSelf());
    Frame(40);
    EXPECT_EQ(line->label->text(), "No incoming delivery") << "no filler truck drives in this game";
    EXPECT_FLOAT_EQ(Saver().GetDollars(), money - 40);
}

}  // namespace
