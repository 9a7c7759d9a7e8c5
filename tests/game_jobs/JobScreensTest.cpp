// The three job screens in the game's interface, opened by a tap on a job client and
// pressed by a finger: the offer with its slider and premium, the details with the stock
// of the part and the speed-ups, the claim with its raise.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingManager.h"
#include "game/ads/RewardedType.h"
#include "game_jobs/WorkshopFixture.h"

using namespace game;

namespace {
// A part of the snacks licence whose job price can reach 20 without premium: its highest
// shelf price is 8.985, a medium job goes up to four times that and costs premium above 22.46.
constexpr int kCoffee = 21;
constexpr int kCereal = 1;

class JobScreens : public WorkshopGame {
protected:
    void SetUp() override {
        WorkshopGame::SetUp();
        recorder = &engine::Audio::UseRecorder();
        Launch(true);
        OpenWorkshop();
        Director()->IsJobClientsSpawningEnabled = false;  // the test sends its client itself
    }
    // A client at a waiting point wanting the part, as a spawned one arrives.
    JobClient* ClientWanting(int part) {
        if (!Director()->TryGenerateNewJobOfferingClient()) return nullptr;
        JobClient* client = Director()->jobOfferingClients.back().get();
        client->SetWantedProductId(part);
        return RunUntil([&] { return client->NegotiationsClient()->CanInteract; }, 60) ? client : nullptr;
    }
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const auto& p : recorder->played()) clips.push_back(p.clip);
        recorder->ClearRecord();
        return clips;
    }
    static std::string Shown(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
    void SetPremium(int premium) {
        Saver()->DecreasePremium(Saver()->GetPremium());
        Game()->IncreasePremium(premium);
    }
    engine::RecordingAudioDevice* recorder = nullptr;
};

const std::vector<std::string> kClick{"Sounds/UI/Click"}, kWrong{"Sounds/UI/Wrong"}, kDone{"Sounds/UI/Completed"};

}  // namespace

TEST_F(JobScreens, TheOfferRunsFromTheLowestToTheHighestPriceAndChargesPremiumAboveTheMiddle) {
    JobClient* client = ClientWanting(kCoffee);
    ASSERT_TRUE(client);
    TalkTo(client);
    auto* offer = UI()->JobNegotiationsScreen.get();
    ASSERT_TRUE(offer->IsVisible());
    EXPECT_FALSE(UI()->AreControlsShown());
    EXPECT_TRUE(client->NegotiationsClient()->IsBusy);
    EXPECT_NEAR(offer->minProfit, 8.985f, 1e-4f);
    EXPECT_NEAR(offer->thresholdProfit, 22.4625f, 1e-4f);
    EXPECT_NEAR(offer->maxProfit, 35.94f, 1e-4f);
    EXPECT_NEAR(offer->slider->value(), (8.985f + 22.4625f) / 2, 1e-4f) << "halfway to the premium";
    EXPECT_EQ(Shown(offer->profitText), "$ 15.72");
    EXPECT_EQ(Shown(offer->premiumCostText), "<sprite=1> 0");
    EXPECT_EQ(Shown(offer->productNameText), Text(Product(kCoffee)->GetName().c_str()));
    EXPECT_EQ(Shown(offer->descriptionText), Text("UI_JOB_NEGOTIATIONS_DESC"));

    // Plus and minus move by a cent but never past the ends, and click either way.
    Played();
    offer->slider->SetValue(offer->maxProfit - 0.005f);
    ASSERT_TRUE(TapButton("/UI/Canvas/JobNegotiationsScreen/PlusButton"));
    EXPECT_NEAR(offer->slider->value(), offer->maxProfit - 0.005f, 1e-5f);
    EXPECT_EQ(Played(), kClick);
    EXPECT_EQ(Shown(offer->premiumCostText), "<sprite=1> 5");
    ASSERT_TRUE(TapButton("/UI/Canvas/JobNegotiationsScreen/MinusButton"));
    EXPECT_NEAR(offer->slider->value(), offer->maxProfit - 0.015f, 1e-4f);

    // Too little premium for the price: the cost punches, nothing is taken, the screen stays.
    SetPremium(4);
    Played();
    ASSERT_TRUE(TapButton("/UI/Canvas/JobNegotiationsScreen/AcceptButton"));
    EXPECT_TRUE(offer->IsVisible());
    EXPECT_EQ(Saver()->GetPremium(), 4);
    EXPECT_TRUE(Jobs()->ActiveJobs().empty());
    EXPECT_EQ(Played(), kWrong);

    // At 20 it is free; the job takes that price.
    offer->slider->SetValue(20);
    EXPECT_EQ(Shown(offer->profitText), "$ 20.00");
    EXPECT_EQ(Shown(offer->premiumCostText), "<sprite=1> 0");
    ASSERT_TRUE(TapButton("/UI/Canvas/JobNegotiationsScreen/AcceptButton"));
    EXPECT_FALSE(offer->IsVisible());
    EXPECT_EQ(Saver()->GetPremium(), 4);
    ASSERT_EQ(Jobs()->ActiveJobs().size(), 1u);
    EXPECT_FLOAT_EQ(Jobs()->ActiveJobs().front()->AcceptedPrice, 20.f);
    EXPECT_TRUE(UI()->AreControlsShown());
    EXPECT_FALSE(client->NegotiationsClient()->IsBusy);
}

TEST_F(JobScreens, ARejectedOfferSendsTheClientAwayWithNothingMade) {
    JobClient* client = ClientWanting(kCoffee);
    ASSERT_TRUE(client);
    TalkTo(client);
    ASSERT_TRUE(TapButton("/UI/Canvas/JobNegotiationsScreen/RejectButton"));
    EXPECT_FALSE(UI()->JobNegotiationsScreen->IsVisible());
    EXPECT_TRUE(Jobs()->ActiveJobs().empty());
    EXPECT_TRUE(Workshop()->jobVehicles.empty());
    EXPECT_TRUE(Director()->jobOfferingClients.empty());
    EXPECT_TRUE(Says(client->StoreClient(), Text("UI_JOB_CLIENT_REJECT_JOB_INFO")));
    EXPECT_TRUE(UI()->AreControlsShown());
}

TEST_F(JobScreens, TheDetailsCountThePartInStockAndOfferSpeedUpsDuringTheRepair) {
    JobClient* client = ClientWanting(kCereal);
    ASSERT_TRUE(client);
    Jobs()->OnAcceptedJob(client, 10.f);
    const std::shared_ptr<ActiveJobDatabox> job = client->jobDatabox;
    Saver()->AddWarehouseProduct(kCereal, 3);
    DeliverBox(kCereal, 12);
    DeliverBox(kCereal, 5);
    DeliverBox(2, 12);  // another product's box
    Frames(5);
    TalkTo(client);
    auto* details = UI()->JobDetailsScreen.get();
    ASSERT_TRUE(details->IsVisible());
    EXPECT_TRUE(details->waitingForProductsGroup->activeSelf());
    EXPECT_FALSE(details->whileRepairingGroup->activeSelf());
    EXPECT_EQ(Shown(details->inWarehouse), Text("UI_IN_WAREHOUSE") + ": 3");
    EXPECT_EQ(Shown(details->inPackages), Text("UI_IN_PACKAGES") + ": 17");
    EXPECT_EQ(Shown(details->profitText), "$ 10.00");
    ASSERT_TRUE(TapButton("/UI/Canvas/JobDetailsScreen/OkButton"));
    EXPECT_FALSE(details->IsVisible());
    EXPECT_TRUE(UI()->AreControlsShown());

    job->IncreaseOwnedProductCount(1);
    TalkTo(client);
    ASSERT_TRUE(details->IsVisible());
    EXPECT_TRUE(details->whileRepairingGroup->activeSelf());
    const struct {
        float timer;
        const char* shown;
        const char* premium;
        bool video;
    } times[] = {{600, "10:00", "<sprite=1> 21", false},
                 {180, "03:00", "<sprite=1> 7", false},
                 {179.99f, "02:59", "<sprite=1> 6", true},
                 {30, "00:30", "<sprite=1> 2", true},
                 {29.9f, "00:29", "<sprite=1> 1", true}};
    // The game paused, so the frame that draws the screen leaves the repair time as set.
    engine::Time::SetTimeScale(0);
    for (const auto& t : times) {
        job->Timer = t.timer;
        Frames(1);
        EXPECT_EQ(Shown(details->repairingTimerText), t.shown) << t.timer;
        EXPECT_EQ(Shown(details->premiumCostText), t.premium) << t.timer;
        EXPECT_EQ(details->adSpeedUpButton->activeSelf(), t.video) << t.timer;
    }
    engine::Time::SetTimeScale(1);
    // Not enough premium: only the wrong sound.
    SetPremium(0);
    Played();
    ASSERT_TRUE(TapButton("/UI/Canvas/JobDetailsScreen/WhileRepairing/PremiumSpeedUpButton"));
    EXPECT_EQ(Played(), kWrong);
    EXPECT_EQ(job->Status, JobStatus::WaitingForComplete);
    // A watched video finishes it: the ad glue reports the video watched to the game.
    ASSERT_TRUE(TapButton("/UI/Canvas/JobDetailsScreen/WhileRepairing/AdSpeedUpButton"));
    EXPECT_EQ(Played(), kClick);
    EXPECT_EQ(job->Status, JobStatus::WaitingForComplete) << "nothing until the video is watched";
    AdvertisingManager::Instance()->RewardedSuccess(RewardedType::SPEED_UP_JOB, 0);
    EXPECT_EQ(job->Status, JobStatus::Complete);
    EXPECT_FALSE(details->IsVisible());
    EXPECT_TRUE(UI()->AreControlsShown());
    EXPECT_EQ(Played(), kDone);
    AdvertisingManager::Instance()->RewardedSuccess(RewardedType::SPEED_UP_JOB, 0);
    EXPECT_TRUE(Played().empty()) << "a late reward finds nothing to speed up";
}

TEST_F(JobScreens, AnotherJobCompletingClosesTheDetails) {
    JobClient* first = ClientWanting(kCereal);
    ASSERT_TRUE(first);
    Jobs()->OnAcceptedJob(first, 10.f);
    const auto other = Jobs()->AddNewJob(2, 10, 1);
    other->IncreaseOwnedProductCount(1);
    TalkTo(first);
    ASSERT_TRUE(UI()->JobDetailsScreen->IsVisible());
    Jobs()->SpeedUpActiveJob(other.get());
    EXPECT_FALSE(UI()->JobDetailsScreen->IsVisible());
    EXPECT_FALSE(first->NegotiationsClient()->IsBusy);
    EXPECT_TRUE(UI()->AreControlsShown());
}

TEST_F(JobScreens, TheClaimShowsThePartsCostTheIncomeAndTheProfitAndRaisesTheIncomeOnce) {
    Product(kCoffee)->SetMyStorePrice(3.5f);
    JobClient* client = ClientWanting(kCoffee);
    ASSERT_TRUE(client);
    Jobs()->OnAcceptedJob(client, 20.f);
    client->jobDatabox->IncreaseOwnedProductCount(1);
    Jobs()->SpeedUpActiveJob(client->jobDatabox.get());
    TalkTo(client);
    auto* claim = UI()->ClaimJobScreen.get();
    ASSERT_TRUE(claim->IsVisible());
    EXPECT_EQ(Shown(claim->costText), "3.50$");
    EXPECT_EQ(Shown(claim->offerText), "20.00$");
    EXPECT_EQ(Shown(claim->profitText), "16.50$");
    EXPECT_EQ(Shown(claim->contentText), Text("UI_CLAIM_JOB_DESC"));
    EXPECT_EQ(Shown(claim->upgradeOfferButtonText),
              LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {10}) + "<br><sprite=1> 2");

    SetPremium(1);
    Played();
    ASSERT_TRUE(TapButton("/UI/Canvas/ClaimJobScreen/RaiseButton"));
    EXPECT_EQ(Played(), kWrong);
    EXPECT_FALSE(client->NegotiationsUpgraded);
    SetPremium(5);
    ASSERT_TRUE(TapButton("/UI/Canvas/ClaimJobScreen/RaiseButton"));
    EXPECT_EQ(Saver()->GetPremium(), 3);
    EXPECT_EQ(Shown(claim->offerText), "22.00$");
    EXPECT_EQ(Shown(claim->profitText), "18.50$");
    EXPECT_FALSE(claim->upgradeOfferButton->activeSelf()) << "one raise";
}
