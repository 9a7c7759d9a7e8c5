// The controls introduction of a first run and the waiting tutorial NPC.
#include <gtest/gtest.h>

#include "engine/input/InputQueue.h"
#include "game/player/ControllerRotationAreaUI.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/tutorial/WaitingClient.h"
#include "game/ui/tutorial/ControlsTutorialScreen.h"
#include "game_tutorial/TutorialFixture.h"
#include "support/NoticeRecorder.h"

using game::ControlsTutorialState;

class ControlsIntro : public TutorialFixture {
protected:
    game::ControlsTutorialScreen& Intro() {
        return *dynamic_cast<game::ControlsTutorialScreen*>(Ui().ControlsTutorialScreen.get());
    }
    static void Drag() { game::ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Raise({12, 0}); }
    static void Walk(bool down) { engine::input::InputQueue::Key("w", down); }
    bool MoveShown() { return Intro().MoveScreen->activeSelf(); }
    bool DragShown() { return Intro().DragScreen->activeSelf(); }
};

TEST_F(ControlsIntro, ADragThenAWalkEndTheIntroductionAndStartTheTutorial) {
    Plain(1);
    Intro().Show();
    EXPECT_TRUE(DragShown());
    EXPECT_FALSE(MoveShown());
    Drag();
    Seconds(0.9f);
    EXPECT_FALSE(MoveShown());
    Seconds(0.2f);
    EXPECT_TRUE(MoveShown());
    EXPECT_FALSE(DragShown());
    Drag();  // later drags change nothing
    Seconds(3.f);
    EXPECT_EQ(Intro().state, ControlsTutorialState::MOVE);
    Walk(true);
    Frames(2);
    Walk(false);
    EXPECT_EQ(Intro().state, ControlsTutorialState::DONE);
    Seconds(0.9f);
    EXPECT_EQ(Tutorial().TimesShown(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Tutorial().TimesShown(), 1);
    EXPECT_EQ(Tutorial().ActiveStep(), 0);
    Seconds(0.5f);
    EXPECT_FALSE(Intro().IsVisible());
}

TEST_F(ControlsIntro, WalkingFirstWaitsForADragAndAWalkStillHeldEndsItAtTheSwitch) {
    Plain(1);
    Intro().Show();
    Walk(true);
    Seconds(2.f);
    EXPECT_EQ(Intro().state, ControlsTutorialState::NONE);
    Drag();
    Seconds(1.05f);
    EXPECT_FALSE(MoveShown() && Intro().state == ControlsTutorialState::MOVE);
    EXPECT_EQ(Intro().state, ControlsTutorialState::DONE);
    Walk(false);
}

class WaitingNpc : public TutorialFixture {
protected:
    game::WaitingClient* Npc(bool onStart, bool onInitialize) {
        nlohmann::json npc = {{"name", "Npc"},
                              {"components",
                               {{{"type", "WaitingClient"}, {"startWaitOnStart", onStart},
                                 {"startWaitOnInitialize", onInitialize}}}}};
        LaunchWith({{}}, {npc});
        return Get<game::WaitingClient>("/Npc");
    }
    void Stock() {
        game::Cupboard* cup = PlaceCupboard("Shelf", {0, 0, -2});
        ASSERT_TRUE(cup);
        cup->Shelves().front()->AddProduct(game::ProductManager::Instance()->SpawnProduct(ProductOfShelf()), nullptr,
                                           false, false);
    }
    static const game::ProductData* ProductOfShelf() {
        for (const auto* p : game::Catalogue::Main().Products())
            if (p->StorageType() == game::StorageType::Shelf) return p;
        return nullptr;
    }
};

TEST_F(WaitingNpc, WaitingFromTheStartRaisesOnceInTheFirstWholeSecondAfterTheStoreIsOpenAndStocked) {
    game::WaitingClient* npc = Npc(true, false);
    testing_support::NoticeRecorder<game::WaitingClient*> met(npc->onConditionMet);
    Stock();
    Seconds(3.f);
    EXPECT_EQ(met.count(), 0);
    Shop()->SetOpen(true);
    Seconds(1.05f);  // the routine checks once a second
    EXPECT_EQ(met.count(), 1);
    Seconds(3.f);
    ASSERT_EQ(met.count(), 1);
    EXPECT_EQ(met.last<0>(), npc);
}

TEST_F(WaitingNpc, WaitingFromTheInitialisationRaisesAtOnceWhenTheStoreIsAlreadyReady) {
    game::WaitingClient* npc = Npc(false, true);
    testing_support::NoticeRecorder<game::WaitingClient*> met(npc->onConditionMet);
    Stock();
    Shop()->SetOpen(true);
    game::GameManager::Initialized.Raise();
    EXPECT_EQ(met.count(), 1);
}

TEST_F(WaitingNpc, WithNeitherFlagTheNpcNeverRaises) {
    game::WaitingClient* npc = Npc(false, false);
    testing_support::NoticeRecorder<game::WaitingClient*> met(npc->onConditionMet);
    Stock();
    Shop()->SetOpen(true);
    game::GameManager::Initialized.Raise();
    Seconds(2.f);
    EXPECT_EQ(met.count(), 0);
}
