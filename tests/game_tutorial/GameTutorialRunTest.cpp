// The game's own scene and step list, played from the first step as a player does: the
// talk at the door, the computer, goods into the cart and the order bought.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/Cardbox.h"
#include "game/tutorial/TalkableClient.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/screens/DialogScreen.h"
#include "game/flow/PlayerManager.h"
#include "game/player/PlayerObject.h"
#include "support/GameManagers.h"
#include "support/GameSceneTest.h"

class GameTutorialRun : public testing_support::GameSceneTest {
protected:
    GameTutorialRun() : GameSceneTest(1280, 720) {}
    void SetUp() override {
        GameSceneTest::SetUp();
        testing_support::StoreConsent(1, 1, 1);
        scene->LoadFromResource("Scenes/Game");
        for (int i = 0; i < 600 && !(Game() && Game()->IsInitialized()); ++i) Frame();
        ASSERT_TRUE(Game() && Game()->IsInitialized());
    }
    static game::GameManager* Game() { return game::GameManager::Instance(); }
    static game::TutorialManager& Tutorial() { return *game::TutorialManager::Instance(); }
    // The step that becomes active within a second of game time; -1 for none.
    int NextActive() {
        for (int i = 0; i < 60 && Tutorial().ActiveStep() < 0; ++i) Frame();
        return Tutorial().ActiveStep();
    }
    bool Press(const std::string& path) {
        auto* button = Get<engine::ui::Button>(path.c_str());
        return button && button->Press();
    }
};

TEST_F(GameTutorialRun, TheFirstStepsFollowThePlayerFromTheTalkToTheBoughtOrder) {
    Tutorial().ShowTutorial();
    ASSERT_EQ(NextActive(), 0);
    auto* npc = Get<game::TalkableClient>("/TutorialNpc");
    ASSERT_TRUE(npc);
    EXPECT_TRUE(npc->CanInteract);
    npc->OnInteraction(game::InteractionSystem::Instance());
    Frame(20);
    Game()->mainUIManager->DialogScreen->OnOptionClick();
    Frame(15);
    ASSERT_EQ(NextActive(), 1);

    auto* computer = Get<game::Interactable>("/Store/ComputerDesk/Computer");
    ASSERT_TRUE(computer);
    computer->OnInteraction(game::InteractionSystem::Instance());
    Frame(15);
    ASSERT_EQ(NextActive(), 2);

    ASSERT_TRUE(Press("/UI/Canvas/ShopScreen/Content/Pages/Goods/Scroll/Content/Entries/Cereal_Chokipik/Add"));
    Frame(15);
    ASSERT_EQ(NextActive(), 3);
    ASSERT_TRUE(Press("/UI/Canvas/ShopScreen/Content/Cart/Buy"));
    Frame(15);
    ASSERT_EQ(NextActive(), 4);

    // The delivery: the step passes once a box lies at the spawner, and a tap picks it up.
    for (int i = 0; i < 60 * 60 && game::DataSaver::Instance()->GetTutorialStep() < 5; ++i) Frame();
    ASSERT_EQ(NextActive(), 5);
    auto* box =
        scene->Find("/BoxSpawner") ? scene->Find("/BoxSpawner")->GetComponentInChildren<game::Cardbox>() : nullptr;
    ASSERT_TRUE(box);
    ASSERT_EQ(Tutorial().tutorialArrows.size(), 1u);
    box->OnInteraction(game::InteractionSystem::Instance());
    Frame(15);
    EXPECT_EQ(NextActive(), 6);
    EXPECT_EQ(game::DataSaver::Instance()->GetTutorialStep(), 6);
}

// The neighbour is a shopper too, and her look carries the dormant vehicle haggling: the
// player who walks up to her during the talk step aims at the talk, which a tap starts.
TEST_F(GameTutorialRun, AimingAtTheNeighbourDuringTheTalkStepOffersTheTalk) {
    auto* npc = Get<game::TalkableClient>("/TutorialNpc");
    ASSERT_TRUE(npc);
    game::PlayerObject* player = game::PlayerManager::Instance()->GetPlayerObject();
    player->transform()->SetPosition({1.3f, 0.02f, 4.3f});
    Frame(10);
    EXPECT_EQ(game::InteractionSystem::Instance()->toInteract.get(), nullptr) << "no talk before the step";

    Tutorial().ShowTutorial();
    ASSERT_EQ(NextActive(), 0);
    Frame(10);
    EXPECT_EQ(game::InteractionSystem::Instance()->toInteract.get(), npc);
}
