// The tutorial manager as the player meets it: resuming at the saved step, the panel's
// texts, the completion of a step and the pause before the next, arrows and the steps
// that complete the moment they start or that the content cannot complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/FollowingObject.h"
#include "game/text/LocalizationService.h"
#include "game_tutorial/TutorialFixture.h"

using game::PlayerObjective;

namespace {
// Records, in order, which step raised which of its notices.
struct StepLog {
    // One list for all watched steps, so a comparison also checks the order between steps.
    std::vector<std::string> lines;
    std::vector<engine::Subscription> subs;
    // The handlers capture this, so a log must stay in place while its steps can raise. Watch
    // before ShowTutorial, which raises the first notices before it returns.
    void Watch(PlayerObjective* step, int i) {
        const std::string n = std::to_string(i);
        subs.push_back(step->OnStepActivate.Subscribe([this, n] { lines.push_back("activate " + n); }));
        subs.push_back(step->OnStepBecameCompleted.Subscribe([this, n] { lines.push_back("done " + n); }));
        subs.push_back(step->OnInactiveStep.Subscribe([this, n] { lines.push_back("passed " + n); }));
    }
};
}  // namespace

TEST_F(TutorialFixture, ResumingAtTheSavedStepPassesTheEarlierOnesInOrderAndShowsThatStep) {
    Plain(10);
    SaveStep(3);
    StepLog log;
    for (int i = 0; i < 10; ++i) log.Watch(Step(i), i);
    Tutorial().ShowTutorial();
    // The whole list is compared, so this also shows that step 3 is not passed and that steps 4 to
    // 9 stay silent.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"passed 0", "passed 1", "passed 2", "activate 3"}));
    EXPECT_EQ(Tutorial().ActiveStep(), 3);
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(PanelTitle(), "Tutorial");
    EXPECT_EQ(PanelText(), "Go to the computer on the desk and tap it to open the shop.");
    // The event carries the index of the step shown, not the number of steps passed in this run.
    EXPECT_EQ(EventCount("TUTORIAL_3"), 1);
}

TEST_F(TutorialFixture, WithEveryStepPassedThePanelNeverShowsNotEvenForANewLanguage) {
    Plain(4);
    // Four steps have indices 0 to 3, so a saved step of 4 lies just past the last and leaves
    // nothing to activate.
    SaveStep(4);
    StepLog log;
    for (int i = 0; i < 4; ++i) log.Watch(Step(i), i);
    Tutorial().ShowTutorial();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"passed 0", "passed 1", "passed 2", "passed 3"}));
    // Raises the notice alone, without selecting another locale, so there is no language to
    // restore afterwards.
    game::LocalizationService::SelectedLocaleChanged().Raise("fr");
    Seconds(0.5f);
    EXPECT_FALSE(Panel().IsVisible());
    // -1 stands for no active step. It also appears in the pause between steps and for a refused
    // list, so IsCompleted is checked as well.
    EXPECT_EQ(Tutorial().ActiveStep(), -1);
    EXPECT_TRUE(Tutorial().IsCompleted());
}

TEST_F(TutorialFixture, ACompletedStepPlaysItsSoundRetiresWritesTheStepAndTheNextFollowsAfterAPause) {
    // The first step takes the fixture's default type and description. The second turns
    // TutorialObjective off, which changes the panel's title from "Tutorial" to "Objective".
    LaunchWith({{}, {{"TutorialObjective", false}, {"description", "TUTORIAL_OPEN_STORE"}}});
    StepLog log;
    for (int i = 0; i < 2; ++i) log.Watch(Step(i), i);
    Tutorial().ShowTutorial();
    // The result is dropped on purpose: the call clears what was recorded so far, so the next one
    // shows the sounds of the completion.
    Sounds();
    const int saves = Saver()->DiskSaves();
    Tutorial().CompleteCurrentStep();
    EXPECT_TRUE(Has(Sounds(), "Sounds/Gameplay/TutorialDone"));
    EXPECT_EQ(log.lines.back(), "done 0");
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
    Frames(1);  // the frame's one save, before the next step starts
    EXPECT_GT(Saver()->DiskSaves(), saves);
    // Until the next step starts the finished one's texts stay.
    EXPECT_EQ(Tutorial().ActiveStep(), -1);
    EXPECT_EQ(PanelText(), "Go to the computer on the desk and tap it to open the shop.");
    // The pause is longer than the one frame above but over within this quarter second.
    Seconds(0.25f);
    EXPECT_EQ(Tutorial().ActiveStep(), 1);
    EXPECT_EQ(log.lines.back(), "activate 1");
    EXPECT_EQ(PanelTitle(), "Objective");
    EXPECT_EQ(PanelText(), "Tap the sign at the door to open the store.");
    EXPECT_EQ(EventCount("TUTORIAL_1"), 1);

    Tutorial().CompleteCurrentStep();
    // The saved step now equals the number of steps, the same state as a run resumed with
    // everything passed.
    EXPECT_EQ(Saver()->GetTutorialStep(), 2);
    Seconds(0.5f);
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(Tutorial().ActiveStep(), -1);
    Tutorial().CompleteCurrentStep();  // over: nothing more happens
    EXPECT_EQ(Saver()->GetTutorialStep(), 2);

    Launch();  // the next run reads the step from disk
    EXPECT_EQ(Saver()->GetTutorialStep(), 2);
}

TEST_F(TutorialFixture, ALanguageChangeRewritesTheShownStep) {
    Plain(2);
    Tutorial().ShowTutorial();
    // The texts are checked with no frame in between, so the panel must be rewritten during this
    // call.
    game::LocalizationService::SetSelectedLocale("fr");
    EXPECT_EQ(PanelTitle(), "Tutoriel");
    EXPECT_EQ(PanelText(), "Allez à l'ordinateur sur le bureau et touchez-le pour ouvrir la boutique.");
    // The locale is set through a static service and could outlast this test, so English is put
    // back. The EXPECT checks above do not return early, so this line is reached even when they
    // fail.
    game::LocalizationService::SetSelectedLocale("en");
}

TEST_F(TutorialFixture, ArrowsFollowTheirTargetAndAreAllRemovedTogether) {
    Plain(1);
    engine::GameObject* target =
        scene->InstantiateJson(nlohmann::json::parse(R"({"name": "Target", "position": [1, 0, 2]})"));
    // The arrow keeps its offset from the target: placed at (1, 1, 2) over a target at (1, 0, 2),
    // it is one unit above, so moving the target to (3, 0, 2) takes it to (3, 1, 2).
    Tutorial().ShowTutorialArrow({1, 1, 2}, target->transform());
    Tutorial().ShowTutorialArrow({1, 2, 2}, target->transform());
    ASSERT_EQ(Tutorial().tutorialArrows.size(), 2u);
    engine::GameObject* first = Tutorial().tutorialArrows[0]->gameObject();
    target->transform()->SetPosition({3, 0, 2});
    Frames(1);
    EXPECT_NEAR(first->transform()->position().x, 3.f, 1e-4f);
    EXPECT_NEAR(first->transform()->position().y, 1.f, 1e-4f);
    // Refs turn false once their object is destroyed, which a raw pointer cannot tell. They are
    // taken now because HideArrows empties the list.
    const engine::Ref<engine::GameObject> a(first), b(Tutorial().tutorialArrows[1]->gameObject());
    Tutorial().HideArrows();
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(Tutorial().tutorialArrows.empty());
    // Hiding with no arrows left must do nothing.
    Tutorial().HideArrows();
}

TEST_F(TutorialFixture, AStepDoneTheMomentItStartsShowsItsOwnTextsFirstAndIsReportedOnce) {
    // Tapping nothing: the list is empty, so the step is passed at once, and it is the last.
    LaunchWith({{{"type", "InteractObjective"}, {"description", "TUTORIAL_OPEN_STORE"}}});
    Tutorial().ShowTutorial();
    EXPECT_EQ(PanelText(), "Tap the sign at the door to open the store.");
    EXPECT_EQ(EventCount("TUTORIAL_0"), 1);
    // The step is not completed inside ShowTutorial but in the frames after it, which is why its
    // texts and its event come first.
    EXPECT_EQ(Saver()->GetTutorialStep(), 0);
    Frames(2);
    EXPECT_EQ(Saver()->GetTutorialStep(), 1);
    EXPECT_EQ(EventCount("TUTORIAL_0"), 1);
    // There is no step 1, so finishing the last step must not report one.
    EXPECT_EQ(EventCount("TUTORIAL_1"), 0);
    Seconds(0.5f);
    EXPECT_FALSE(Panel().IsVisible());
}

TEST_F(TutorialFixture, AHiddenPanelShowsAgainWithItsSoundAtTheNextMessage) {
    Plain(1);
    Panel().ShowMessage("a", "b");
    Panel().ShowMessage("c", "d");
    std::vector<std::string> sounds = Sounds();
    // The second message came while the panel was visible: it replaces the text without a second
    // sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sounds/UI/Notification"), 1);
    EXPECT_EQ(PanelText(), "d");
    Panel().Hide();
    // Lets the hiding finish, so the next message finds a hidden panel and has to show it again.
    Seconds(0.5f);
    Panel().ShowMessage("e", "f");
    Seconds(0.5f);
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(Has(Sounds(), "Sounds/UI/Notification"));
}

// One step that cannot complete refuses the whole list, so the tutorial does not start even with
// the good step before it.
TEST_F(TutorialFixture, AStepListWithAStepThatCanNeverCompleteIsRefused) {
    struct Case {
        const char* what;
        nlohmann::json step;
    };
    const Case cases[] = {
        {"unknown kind", {{"type", "HasObjectsOfType"}, {"Parent", "/Steps"}, {"TypeName", "Cardbx"}}},
        {"unknown kind to tap", {{"type", "InteractableOfType"}, {"Parent", "/Steps"}, {"TypeName", "NoSuchThing"}}},
        {"vehicle licence", {{"type", "BuyConcreteLicenseObjective"}, {"allowedType", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain step in front can be completed, so the single problem expected below belongs
        // to the step of the case.
        LaunchWith({{}, c.step});
        // A failure here ends the whole test, so later cases do not run; the trace names the one
        // that failed.
        ASSERT_EQ(Tutorial().CheckStepList().size(), 1u);
        EXPECT_TRUE(Tutorial().StepListRefused());
        Tutorial().ShowTutorial();
        EXPECT_EQ(Tutorial().ActiveStep(), -1);
        EXPECT_FALSE(Panel().IsVisible());
    }
    // The first case again with the type name spelled right, showing that the name was the reason
    // for refusal, not the kind of step or its parent.
    LaunchWith({{{"type", "HasObjectsOfType"}, {"Parent", "/Steps"}, {"TypeName", "Cardbox"}}});
    EXPECT_FALSE(Tutorial().StepListRefused());
}

TEST_F(TutorialFixture, OverTheComputerThePanelMovesToTheBottomEdgeAndComesBackAfter) {
    Plain(1);
    Tutorial().ShowTutorial();
    Ui().ShowInGame();
    Frames(1);
    auto* rect = Panel().GetComponent<engine::ui::RectTransform>();
    // A copy, since the anchor itself changes while the computer is open. It is read after
    // ShowInGame, so it holds the normal place to return to.
    const engine::Vec2 corner = rect->anchorMin;
    Game().OpenComputer();
    Frames(1);
    // Anchor (0.5, 0) is the middle of the bottom edge. The title is hidden there too and must
    // come back with the old anchor.
    EXPECT_EQ(rect->anchorMin, engine::Vec2(0.5f, 0.f));
    EXPECT_FALSE(Panel().TutorialTitle->gameObject()->activeSelf());
    Ui().ShowInGame();
    Frames(1);
    EXPECT_EQ(rect->anchorMin, corner);
    EXPECT_TRUE(Panel().TutorialTitle->gameObject()->activeSelf());
}

TEST_F(TutorialFixture, AStepShowsAndHidesTheObjectsItsContentNamesAtItsNotices) {
    const nlohmann::json sign = {{"name", "Sign"}, {"active", false}};
    const nlohmann::json wall = {{"name", "Wall"}};
    // Step 0 hides the wall when it is passed, step 1 shows the sign while it is active, and the
    // plain step 2 keeps step 1 from being the last.
    LaunchWith({{{"hideOnInactive", {"/Wall"}}}, {{"showOnActivate", {"/Sign"}}, {"hideOnCompleted", {"/Sign"}}}, {}},
               {sign, wall});
    SaveStep(1);
    // Each object is looked up while it should be active: the wall before the tutorial hides it,
    // the sign after its step has shown it.
    const engine::Ref<engine::GameObject> wallRef(scene->Find("/Wall"));
    Tutorial().ShowTutorial();
    EXPECT_FALSE(wallRef->activeSelf());
    engine::GameObject* shown = scene->Find("/Sign");
    ASSERT_TRUE(shown);
    Tutorial().CompleteCurrentStep();
    EXPECT_FALSE(shown->activeSelf());
}
