// The controls introduction of a first run and the waiting tutorial NPC.
#include <gtest/gtest.h>

#include "engine/input/InputDevices.h"
#include "engine/input/InputQueue.h"
#include "game/player/PlayerInputSystem.h"
#include "game/player/ControllerRotationAreaUI.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/people/ClientManager.h"
#include "game/people/StoreClient.h"
#include "game/tutorial/TalkableClient.h"
#include "game/tutorial/WaitingClient.h"
#include "game/ui/screens/DialogScreen.h"
#include "game/ui/tutorial/ControlsTutorialScreen.h"
#include "game_tutorial/TutorialFixture.h"
#include "support/NoticeRecorder.h"

using game::ControlsTutorialState;

// Drives the controls introduction through the inputs it listens to and reads back its two panels.
// Tests launch with Plain, then call Intro().Show() themselves; they never call ShowTutorial,
// since the end of the introduction has to start the tutorial.
class ControlsIntro : public TutorialFixture {
protected:
    // The cast is dereferenced unchecked, so the UI's ControlsTutorialScreen must be set and of
    // this type: launch first.
    game::ControlsTutorialScreen& Intro() {
        return *dynamic_cast<game::ControlsTutorialScreen*>(Ui().ControlsTutorialScreen.get());
    }
    // Raises the static drag event directly, so no pointer has to be simulated over a rotation
    // area.
    static void Drag() { game::ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Raise({12, 0}); }
    // The key stays down until Walk(false), and frames must pass in between for the press to be
    // seen.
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
    // 0.9 s and then 0.2 s more bracket the delay between the two panels: at 0.9 s the move panel
    // is still hidden, at 1.1 s it has replaced the drag panel.
    Seconds(0.9f);
    EXPECT_FALSE(MoveShown());
    Seconds(0.2f);
    EXPECT_TRUE(MoveShown());
    EXPECT_FALSE(DragShown());
    Drag();  // later drags change nothing
    // The move panel has no timeout within these three seconds; it takes a walk to leave MOVE.
    Seconds(3.f);
    EXPECT_EQ(Intro().state, ControlsTutorialState::MOVE);
    Walk(true);
    Frames(2);
    Walk(false);
    EXPECT_EQ(Intro().state, ControlsTutorialState::DONE);
    Seconds(0.9f);
    // DONE is reached at once, but the tutorial starts about a second later: not yet at 0.9 s,
    // once at 1.1 s.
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
    // Two seconds is longer than the switch delay, so a walk counted before any drag would show
    // here.
    Seconds(2.f);
    EXPECT_EQ(Intro().state, ControlsTutorialState::NONE);
    Drag();
    // Just past the one-second switch. The key has been down all along, so no new press is needed
    // to get from MOVE to DONE.
    Seconds(1.05f);
    EXPECT_FALSE(MoveShown() && Intro().state == ControlsTutorialState::MOVE);
    EXPECT_EQ(Intro().state, ControlsTutorialState::DONE);
    Walk(false);
}

// An NPC with nothing but a WaitingClient, whose two flags choose what begins its wait. The
// condition it waits for is a store that is both open and stocked.
class WaitingNpc : public TutorialFixture {
protected:
    // Recorders can be attached after this returns without missing a notice, because the tests
    // stock and open the store only later.
    game::WaitingClient* Npc(bool onStart, bool onInitialize) {
        nlohmann::json npc = {
            {"name", "Npc"},
            {"components",
             {{{"type", "WaitingClient"}, {"startWaitOnStart", onStart}, {"startWaitOnInitialize", onInitialize}}}}};
        LaunchWith({{}}, {npc});
        return Get<game::WaitingClient>("/Npc");
    }
    // One product on the first shelf is enough to count as stocked. ASSERT_TRUE leaves only this
    // helper, so the calling test runs on after a failure here.
    void Stock() {
        game::Cupboard* cup = PlaceCupboard("Shelf", {0, 0, -2});
        ASSERT_TRUE(cup);
        cup->Shelves().front()->AddProduct(game::ProductManager::Instance()->SpawnProduct(ProductOfShelf()), nullptr,
                                           false, false);
    }
    // The first catalogue product stored on shelves, as a cupboard needs; null if there is none,
    // so Stock relies on the catalogue having one.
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
    // Stocked but still closed: several checks pass without a notice.
    Seconds(3.f);
    EXPECT_EQ(met.count(), 0);
    Shop()->SetOpen(true);
    Seconds(1.05f);  // the routine checks once a second
    EXPECT_EQ(met.count(), 1);
    // Three more checks would fit in here, so a count still at 1 shows that the wait ends with its
    // first notice.
    Seconds(3.f);
    ASSERT_EQ(met.count(), 1);
    EXPECT_EQ(met.last<0>(), npc);
}

TEST_F(WaitingNpc, WaitingFromTheInitialisationRaisesAtOnceWhenTheStoreIsAlreadyReady) {
    game::WaitingClient* npc = Npc(false, true);
    testing_support::NoticeRecorder<game::WaitingClient*> met(npc->onConditionMet);
    Stock();
    Shop()->SetOpen(true);
    // No time passes between this and the check, so the condition is tested inside the handler,
    // not a second later.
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

// Its Npc() hides the two-flag Npc of WaitingNpc, so tests here launch with LaunchTalk instead.
// Stock is still shared.
class TalkingNpc : public WaitingNpc {
protected:
    // clientModel points into the NPC itself, so the object's name and that path must change
    // together.
    static nlohmann::json NpcJson(bool oneTime) {
        return {{"name", "Npc"},
                {"template", "_Prefabs/People/Customer_Anna"},
                {"layer", 6},
                {"position", {1, 0, 3}},
                {"components",
                 {{{"type", "CapsuleCollider"}, {"radius", 0.35}, {"height", 1.8}},
                  {{"type", "TalkableClient"}, {"clientModel", "/Npc/Model"}, {"oneTimeDialog", oneTime}},
                  {{"type", "WaitingClient"}, {"startWaitOnStart", true}}}}};
    }
    // The list is the talk step followed by a plain one, so a saved step of 1 means that the talk
    // is over.
    void LaunchTalk(bool oneTime, int savedStep = 0) {
        const nlohmann::json clients = {{"name", "ClientManager"}, {"components", {{{"type", "ClientManager"}}}}};
        if (savedStep > 0) {
            // A first launch only to write the save: the frame lets it reach the disk, where the
            // second launch reads it.
            LaunchWith({{}}, {});
            SaveStep(savedStep);
            Frames(1);
        }
        LaunchWith({{{"type", "TalkWithNpcObjective"}, {"talkableClient", "/Npc"}}, {}}, {NpcJson(oneTime), clients});
    }
    game::TalkableClient* Npc() { return Get<game::TalkableClient>("/Npc"); }
    void Answer() { Ui().DialogScreen->OnOptionClick(); }
};

TEST_F(TalkingNpc, TheTalkStepMakesTheNpcTappableAndEndsWithTheDialog) {
    LaunchTalk(true);
    EXPECT_FALSE(Npc()->CanInteract);
    Tutorial().ShowTutorial();
    EXPECT_TRUE(Npc()->CanInteract);
    EXPECT_EQ(Tutorial().tutorialArrows.size(), 1u);
    // Called directly, so CanInteract is not what lets the dialog open here; it is checked
    // separately.
    Npc()->OnInteraction(Interaction());
    EXPECT_TRUE(Npc()->isDialogActive);
    EXPECT_FALSE(Npc()->CanInteract);
    EXPECT_TRUE(Ui().DialogScreen->IsVisible());
    EXPECT_FALSE(Ui().ControlsView->IsVisible());
    EXPECT_EQ(
        TextOf(Ui().DialogScreen->npcTextLabel),
        "Hello neighbour! I will be your first customer as soon as your store is open and there are goods on the shelves.");
    Answer();
    EXPECT_FALSE(Npc()->isDialogActive);
    EXPECT_FALSE(Npc()->CanInteract);  // one dialog only
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
    EXPECT_TRUE(Tutorial().tutorialArrows.empty());
    // The dialog state ends at once, while the screen gets half a second to disappear.
    Seconds(0.5f);
    EXPECT_FALSE(Ui().DialogScreen->IsVisible());
}

TEST_F(TalkingNpc, WithoutTheOneTimeFlagEveryDialogEndsWithTheNotice) {
    LaunchTalk(false);
    testing_support::NoticeRecorder finished(Npc()->DialogFinished);
    // Set by hand, as no talk step is started to do it.
    Npc()->CanInteract = true;
    for (int i = 0; i < 2; ++i) {
        Npc()->OnInteraction(Interaction());
        Answer();
        EXPECT_TRUE(Npc()->CanInteract);
    }
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(TalkingNpc, ResumedPastTheTalkTheNpcIsSentAwayForGood) {
    LaunchTalk(true, 1);
    // Listed by hand so that the removal below can be seen.
    game::ClientManager::Instance()->shoppingClients.emplace_back(Npc()->GetComponent<game::StoreClient>());
    auto* waiting = Npc()->GetComponent<game::WaitingClient>();
    testing_support::NoticeRecorder<game::WaitingClient*> met(waiting->onConditionMet);
    // Taken beforehand, so the check needs no lookup by path once the NPC is switched off.
    const engine::Ref<game::TalkableClient> npc(Npc());
    Tutorial().ShowTutorial();
    EXPECT_FALSE(npc->gameObject()->activeSelf());
    EXPECT_TRUE(game::ClientManager::Instance()->shoppingClients.empty());
    // The NPC's wait began at its start, so an open, stocked store would raise the notice had
    // sending it away not ended the wait.
    Stock();
    Shop()->SetOpen(true);
    Seconds(2.f);
    EXPECT_EQ(met.count(), 0);
}

TEST_F(TalkingNpc, AnNpcThatIsGoneLetsTheTalkStepPass) {
    LaunchTalk(true);
    engine::Destroy(Npc()->gameObject());
    Frames(1);
    Tutorial().ShowTutorial();
    Frames(2);
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
}

// Here the NPC is switched off, not destroyed, and only after the step began, so a check at
// activation alone would not be enough.
TEST_F(TalkingNpc, AnNpcThatLeavesWhileTheTalkStepWaitsLetsItPass) {
    LaunchTalk(true);
    Tutorial().ShowTutorial();
    Npc()->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
}

TEST_F(ControlsIntro, WithTwoSticksALookWithTheRightStickCountsAsTheDrag) {
    Plain(1);
    game::PlayerInputSystem::Instance()->ChangeControllerType(false);
    Intro().Show();
    engine::input::InputDevices::SetGamepad("leftStick", {0.8f, 0});
    Frames(2);
    // Back to rest before the check: DRAG, once reached, does not depend on the input being held.
    // No drag event is raised in this test.
    engine::input::InputDevices::SetGamepad("leftStick", {0, 0});
    EXPECT_EQ(Intro().state, ControlsTutorialState::DRAG);
    Seconds(1.1f);
    EXPECT_TRUE(MoveShown());
}
