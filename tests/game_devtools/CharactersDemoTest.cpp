// The character showcase in a small scene of its own: two characters with the six clips
// of a look, the two drop-down lists, the name text, the step buttons and three packs.
#include <gtest/gtest.h>

#include "engine/render/ClipAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/VexaCharactersDemo.h"
#include "game/devtools/VexaTestAccessoriesPack.h"
#include "game/devtools/VexaTestCharacter.h"
#include "support/GameSceneTest.h"

namespace {

using engine::GameObject;
using engine::ui::Dropdown;

// Ann's clips last two seconds and Ben's one, so a fade measured in parts of a clip ends at
// different times on them. The clips stand in the same order as the states, so a clip index equals
// a state id. Ann's default clip, the "old entry" and the fourth accessory without a pack are
// there on purpose: the tests check that the first two are replaced and the last is reported.
constexpr const char* kShowcase = R"({"name": "Showcase", "children": [
  {"name": "Ann", "components": [{"type": "VexaTestCharacter"}], "children": [{"name": "Model", "components": [
    {"type": "ClipAnimator", "defaultClip": "Idle", "clips": [
      {"name": "Walk", "kind": "Bob", "length": 2}, {"name": "Idle", "kind": "Idle", "length": 2},
      {"name": "Take", "kind": "Lean", "length": 2}, {"name": "GiveMoney", "kind": "Lean", "length": 2},
      {"name": "Run", "kind": "Bob", "length": 2}, {"name": "PushUps", "kind": "Bob", "length": 2}]}]}]},
  {"name": "Ben", "components": [{"type": "VexaTestCharacter"}], "children": [{"name": "Model", "components": [
    {"type": "ClipAnimator", "clips": [
      {"name": "Walk", "kind": "Bob", "length": 1}, {"name": "Idle", "kind": "Idle", "length": 1},
      {"name": "Take", "kind": "Lean", "length": 1}, {"name": "GiveMoney", "kind": "Lean", "length": 1},
      {"name": "Run", "kind": "Bob", "length": 1}, {"name": "PushUps", "kind": "Bob", "length": 1}]}]}]},
  {"name": "Hats", "components": [{"type": "VexaTestAccessoriesPack", "gameObjectsArray": ["Ann/Hat", "Ben/Hat"]}]},
  {"name": "Glasses", "components": [{"type": "VexaTestAccessoriesPack", "gameObjectsArray": ["Ann/Glasses"]}]},
  {"name": "Bags", "components": [{"type": "VexaTestAccessoriesPack", "gameObjectsArray": ["Ben/Bag"]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Animations", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
      "pivot": [0, 1], "sizeDelta": [400, 80], "anchoredPosition": [20, -20]},
      {"type": "Image"}, {"type": "Dropdown", "options": ["old entry"]}]},
    {"name": "Accessories", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
      "pivot": [1, 1], "sizeDelta": [400, 80], "anchoredPosition": [-20, -20]},
      {"type": "Image"}, {"type": "Dropdown", "options": ["Hats", "Glasses", "Bags", "Capes"]}]},
    {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Prev", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]},
  {"name": "Demo", "components": [{"type": "VexaCharactersDemo",
    "animationStatesNames": ["Walk", "Idle", "Take", "GiveMoney", "Run", "PushUps"],
    "testCharactersArray": ["Ann", "Ben"], "animationsDropdown": "Canvas/Animations",
    "accessoriesDropdown": "Canvas/Accessories", "animationNameText": "Canvas/Name",
    "accessoriesPacksArray": ["Hats", "Glasses", "Bags"],
    "nextAnimationButton": "Canvas/Next", "prevAnimationButton": "Canvas/Prev"}]}]})";

// Builds the small showcase anew for each test and offers short ways to reach its parts by path.
// Pick goes through the pointer as a player does, while Press calls the button directly. Both use
// fatal checks, which end only the helper and not the test that called it.
class CharactersDemoTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The pieces are added to the tree before it is instantiated, because the packs name them
        // by paths such as "Ann/Hat".
        nlohmann::json tree = nlohmann::json::parse(kShowcase);
        // Each character wears one piece of every pack it is in.
        for (const char* piece : {"Hat", "Glasses"}) tree["children"][0]["children"].push_back({{"name", piece}});
        for (const char* piece : {"Hat", "Bag"}) tree["children"][1]["children"].push_back({{"name", piece}});
        scene->InstantiateJson(tree);
        // The demo needs a frame to start: the tests expect the list filled and the first state
        // playing as soon as they begin.
        Frame();
    }
    std::string NameText() { return Get<engine::ui::Text>("Showcase/Canvas/Name")->text(); }
    engine::ClipAnimator* Animator(const char* who) {
        return Get<engine::ClipAnimator>((std::string("Showcase/") + who + "/Model").c_str());
    }
    Dropdown* List(const char* name) { return Get<Dropdown>((std::string("Showcase/Canvas/") + name).c_str()); }
    // Opens a list and picks one entry, with presses where a player would make them.
    void Pick(const char* list, int entry) {
        Dropdown* d = List(list);
        pointer().Click(d->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center());
        // The entries are looked up only once the list is open, so a click that missed is reported
        // here and not as a missing entry.
        ASSERT_TRUE(d->IsExpanded());
        // An entry number beyond the shown items makes at() throw, so a wrong number in a test
        // cannot pick something else.
        GameObject* item = d->ShownItems().at(static_cast<size_t>(entry));
        pointer().Click(item->GetComponent<engine::ui::RectTransform>()->GetScreenRect().center());
        Frame();
    }
    // Next and Prev have no position of their own in the scene and lie on the same spot, so a
    // click could not tell them apart.
    void Press(const char* button) {
        ASSERT_TRUE(Get<engine::ui::Button>((std::string("Showcase/Canvas/") + button).c_str())->Press());
    }
    bool Shown(const char* path) { return scene->Find((std::string("Showcase/") + path).c_str()) != nullptr; }
    // Looks from the root's transform, so it also reaches pieces that are switched off, which the
    // pack tests need. Gives null when the path names nothing.
    engine::GameObject* Any(const char* path) {
        engine::GameObject* root = scene->Find("Showcase");
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // A member exists before SetUp runs, so the counts also take in what is logged while the
    // showcase starts.
    engine::LogCapture log;
};

TEST_F(CharactersDemoTest, EveryCharacterPlaysTheChosenStateAndTheTextNamesIt) {
    const std::vector<std::string> names{"Walk", "Idle", "Take", "GiveMoney", "Run", "PushUps"};
    EXPECT_EQ(List("Animations")->options(), names);
    EXPECT_EQ(NameText(), "[1/6] Walk");
    // Ann's own default is Idle, clip 1; clip 0 shows that the demo has chosen the first state for
    // her.
    EXPECT_EQ(Animator("Ann")->currentClip(), 0);
    EXPECT_EQ(Animator("Ben")->currentClip(), 0);
    Frame(10);  // the first fade has settled

    Pick("Animations", 1);
    EXPECT_EQ(NameText(), "[2/6] Idle");
    for (const char* who : {"Ann", "Ben"}) EXPECT_EQ(Animator(who)->currentClip(), 1) << who;
    // The fade lasts 0.05 of the clip: 0.1 s on Ann's two-second clips, 0.05 s on Ben's.
    Frame(2);
    // At least three frames of the fade have passed, counting the one at the end of Pick. Ben's
    // shorter fade is over by then and Ann's is about half done, so the bounds are wide and do not
    // depend on the exact step.
    EXPECT_GT(Animator("Ann")->Weight(1), 0.2f);
    EXPECT_LT(Animator("Ann")->Weight(1), 0.8f);
    EXPECT_FLOAT_EQ(Animator("Ben")->Weight(1), 1.f);
    Frame(4);
    // Four more frames take Ann past her 0.1 s as well.
    EXPECT_FLOAT_EQ(Animator("Ann")->Weight(1), 1.f);
}

TEST_F(CharactersDemoTest, TheStepButtonsWrapRoundTheList) {
    Press("Prev");  // before the first: the last
    EXPECT_EQ(NameText(), "[6/6] PushUps");
    EXPECT_EQ(Animator("Ben")->currentClip(), 5);
    Press("Next");  // after the last: the first
    EXPECT_EQ(NameText(), "[1/6] Walk");
    Press("Next");
    EXPECT_EQ(NameText(), "[2/6] Idle");
    Get<game::VexaCharactersDemo>("Showcase/Demo")->TestAnimationChange();  // the test entry plays id 1
    EXPECT_EQ(Animator("Ann")->currentClip(), 1);
    // Wrapping takes place before the id is checked, so neither end of the list may leave a
    // report.
    EXPECT_EQ(log.Count("Wrong animationID!!! "), 0);
}

TEST_F(CharactersDemoTest, AnIdOutsideTheStatesIsReportedAndChangesNothing) {
    auto* demo = Get<game::VexaCharactersDemo>("Showcase/Demo");
    // With one state left, id 1 is the first one out of range, which tests the upper edge of the
    // check.
    demo->animationStatesNames.resize(1);  // TestAnimationChange asks for id 1 of one state
    demo->TestAnimationChange();
    EXPECT_EQ(log.Count("Wrong animationID!!! 1"), 1);
    List("Animations")->ClearOptions();  // the previous button on an empty list asks for -1
    Press("Prev");
    Press("Next");
    // On an empty list both step buttons end at -1, so the two presses leave two reports.
    EXPECT_EQ(log.Count("Wrong animationID!!! -1"), 2);
    // The text and the clip are still those of the start, so a refused id is turned away before
    // either of them is touched.
    EXPECT_EQ(NameText(), "[1/6] Walk");
    EXPECT_EQ(Animator("Ann")->currentClip(), 0);
}

TEST_F(CharactersDemoTest, APackShowsItsPiecesAndTheNextOneHidesThem) {
    // Nothing in the scene's data switches the pieces off, so they must have been hidden while the
    // showcase started.
    for (const char* piece : {"Ann/Hat", "Ann/Glasses", "Ben/Hat", "Ben/Bag"})
        EXPECT_FALSE(Any(piece)->activeSelf()) << piece;
    // Entry 1 is Glasses, a pack with a piece on Ann alone; entry 0 is Hats, with one on each
    // character.
    Pick("Accessories", 1);
    EXPECT_TRUE(Any("Ann/Glasses")->activeSelf());
    Pick("Accessories", 0);  // a second pack hides the first
    EXPECT_FALSE(Any("Ann/Glasses")->activeSelf());
    EXPECT_TRUE(Any("Ann/Hat")->activeSelf());
    EXPECT_TRUE(Any("Ben/Hat")->activeSelf());
    Pick("Accessories", 3);  // an entry with no pack: reported, the hats stay on
    EXPECT_EQ(log.Count("Wrong accessoriesID!!! 3"), 1);
    // The id is checked before the pack in use is hidden; in the other order a wrong entry would
    // leave the characters bare.
    EXPECT_TRUE(Any("Ann/Hat")->activeSelf());
    EXPECT_FALSE(Any("Ben/Bag")->activeSelf());
}

// The showcase the README opens: every look holds every state the list offers, every
// entry of the accessories list has its pack, and a run through the states logs no error.
class CharactersDemoSceneTest : public testing_support::GameSceneTest {};

TEST_F(CharactersDemoSceneTest, EveryLookPlaysEveryListedStateWithoutAnError) {
    // Capturing starts before the scene loads, so warnings from loading count as well.
    engine::LogCapture log;
    ASSERT_TRUE(scene->LoadFromResource("Scenes/CharactersDemo"));
    Frame(10);
    auto demos = scene->FindObjectsOfType<game::VexaCharactersDemo>(true);
    ASSERT_EQ(demos.size(), 1u);
    game::VexaCharactersDemo* demo = demos[0];
    ASSERT_GE(demo->testCharactersArray.size(), 6u);
    ASSERT_FALSE(demo->animationStatesNames.empty());
    // The small scene has one entry more than it has packs; here the numbers must agree, so that
    // every entry leads to a pack.
    EXPECT_EQ(demo->accessoriesPacksArray.size(), demo->accessoriesDropdown->options().size());
    EXPECT_EQ(demo->animationNameText->text(),
              "[1/" + std::to_string(demo->animationStatesNames.size()) + "] " + demo->animationStatesNames[0]);
    // Each round checks that every character has the state's clip and then steps on. The demo
    // starts at state 0, so with six states the clicks would play 1 to 5 and then 0 again, and
    // each state gets its turn.
    for (size_t state = 0; state < demo->animationStatesNames.size(); ++state) {
        for (auto& character : demo->testCharactersArray) {
            ASSERT_TRUE(character);
            engine::ClipAnimator* animator =
                character->gameObject()->GetComponentInChildren<engine::ClipAnimator>(true);
            ASSERT_TRUE(animator) << character->gameObject()->name();
            // IndexOf gives a negative number for a clip the look does not have, so the message
            // names both the character and the state.
            EXPECT_GE(animator->IndexOf(demo->animationStatesNames[state]), 0)
                << character->gameObject()->name() << " " << demo->animationStatesNames[state];
        }
        demo->OnNextAnimationButtonClick();
        Frame(5);
    }
    for (size_t pack = 0; pack < demo->accessoriesPacksArray.size(); ++pack) {
        demo->accessoriesDropdown->SetValue(static_cast<int>(pack));
        Frame();
    }
    // The levels are ordered, so plain information may be logged, while a warning or anything
    // above it fails with its text.
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
