// The drop-down list as a player uses it (a press opens it, a press on an entry picks
// it) and as code sets it; and the right-to-left text kind.
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"
#include "support/GameSceneTest.h"
#include "support/NoticeRecorder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds one drop-down with three options and a separate image in the opposite corner to press on.
// The JSON asks for value 5 on purpose, to see it held to the last index, 2. The label doesn't
// catch the pointer, so presses on it reach the drop-down.
class DropdownTest : public testing_support::GameSceneTest {
protected:
    DropdownTest() : GameSceneTest(1920, 1080) {}
    void SetUp() override {
        GameSceneTest::SetUp();
        Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Clips", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                 "sizeDelta": [400, 80], "anchoredPosition": [40, -40]},
                {"type": "Image"},
                {"type": "Dropdown", "options": ["Walk", "Idle", "Take"], "value": 5, "captionText": "Clips/Label",
                 "itemHeight": 60}],
             "children": [{"name": "Label", "components": [{"type": "RectTransform", "stretch": true},
                                                           {"type": "Text", "raycastTarget": false}]}]},
            {"name": "Elsewhere", "components": [
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                 "sizeDelta": [200, 200]}, {"type": "Image"}]}]})");
        Frame();
        list = Get<Dropdown>("Canvas/Clips");
    }
    // Screen coordinates have y growing upwards, so an entry further down the list has a smaller
    // y. The object must have a RectTransform, as the result of the lookup is used unchecked.
    Vec2 CentreOf(GameObject* go) { return go->GetComponent<RectTransform>()->GetScreenRect().center(); }
    std::string Caption() { return Get<Text>("Canvas/Clips/Label")->text(); }

    Dropdown* list = nullptr;
};

TEST_F(DropdownTest, ThePickedEntryIsSelectedAnnouncedAndShown) {
    EXPECT_EQ(list->value(), 2);  // held within the options
    EXPECT_EQ(Caption(), "Take");
    // Recording starts after the drop-down has been built, so the recorder sees only what the
    // player's picks cause.
    testing_support::NoticeRecorder<int> changed(list->onValueChanged);

    // A finger (SDL counts them from 1) opens it; the entries lie below it, top first.
    pointer().Click(CentreOf(list->gameObject()), 1);
    ASSERT_TRUE(list->IsExpanded());
    const std::vector<GameObject*> items = list->ShownItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_LT(CentreOf(items[0]).y, list->GetComponent<RectTransform>()->GetScreenRect().min.y);
    EXPECT_GT(CentreOf(items[0]).y, CentreOf(items[1]).y);
    EXPECT_EQ(items[1]->GetComponentInChildren<Text>()->text(), "Idle");

    pointer().Click(CentreOf(items[1]), 1);
    // A frame passes before the scene is searched, since a destroyed object can still be found
    // until its frame is over.
    Frame();
    EXPECT_FALSE(list->IsExpanded());
    EXPECT_EQ(list->value(), 1);
    EXPECT_EQ(Caption(), "Idle");
    EXPECT_EQ(changed.values(), (std::vector<int>{1}));
    EXPECT_EQ(scene->Find("Canvas/Dropdown List"), nullptr);

    // A press beside the open list closes it and changes nothing; the widget under it
    // does not take that press.
    pointer().Click(CentreOf(list->gameObject()));
    ASSERT_TRUE(list->IsExpanded());
    // The open list's object is the front hit even far away from its entries, and that is how it
    // can take a press meant to close it before the widget below gets it.
    const auto hits = pointer().RaycastAll(CentreOf(scene->Find("Canvas/Elsewhere")));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Dropdown List");
    pointer().Click(CentreOf(scene->Find("Canvas/Elsewhere")));
    Frame();
    EXPECT_FALSE(list->IsExpanded());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DropdownTest, CodeSetsTheIndexWithinTheOptionsAndTellsOnlyOfChanges) {
    testing_support::NoticeRecorder<int> changed(list->onValueChanged);
    struct Step {
        int set;
        bool notify;
        int value;
    };
    // Starting from 2: setting 0 is announced, setting it again is not, 9 is held to 2 and
    // announced, -3 becomes 0 silently, and 1 is announced. That leaves 0, 2, 1 in the recorder.
    const Step steps[] = {{0, true, 0}, {0, true, 0}, {9, true, 2}, {-3, false, 0}, {1, true, 1}};
    for (const Step& s : steps) {
        if (s.notify) list->SetValue(s.set);
        else list->SetValueWithoutNotify(s.set);
        EXPECT_EQ(list->value(), s.value) << s.set;
    }
    EXPECT_EQ(changed.values(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Caption(), "Idle");

    list->ClearOptions();
    EXPECT_EQ(list->value(), 0);
    EXPECT_EQ(Caption(), "");
    list->SetValue(1);  // nothing to pick
    EXPECT_EQ(list->value(), 0);
    // What Press returns for an empty list is left open; only a list that really opens would fail
    // this.
    EXPECT_FALSE(list->Press() && list->IsExpanded());  // an empty list does not open
    list->AddOptions({"Pack 1", "Pack 2"});
    EXPECT_EQ(Caption(), "Pack 1");
    // Still the three notices from the steps above: neither clearing nor refilling the options is
    // announced, though the caption changes with both.
    EXPECT_EQ(changed.count(), 3);

    list->SetInteractable(false);
    pointer().Click(CentreOf(list->gameObject()));
    EXPECT_FALSE(list->IsExpanded());
    list->SetInteractable(true);
    // Opens it from code, with no pointer involved, so that there is an open list when the object
    // is switched off.
    ASSERT_TRUE(list->Press());
    ASSERT_TRUE(list->IsExpanded());
    list->gameObject()->SetActive(false);  // a hidden drop-down leaves no list behind
    EXPECT_FALSE(list->IsExpanded());
}

TEST(RtlText, EveryParagraphReadsFromTheRight) {
    Scene scene;
    GameObject* go = scene.CreateGameObject("Label");
    auto* plain = go->AddComponent<Text>();
    plain->SetText("Hello!");
    auto* rtl = scene.CreateGameObject("Rtl")->AddComponent<RtlText>();
    rtl->SetText("Hello!");
    // Gives every character a width of 1, so the layout needs no font. Passing width 0 leaves the
    // text unwrapped, and the first line holds all of it.
    const auto measure = [](std::u32string_view run, float) { return static_cast<float>(run.size()); };
    EXPECT_EQ(plain->LayoutLines(0, measure).front().visual, U"Hello!");
    const auto line = rtl->LayoutLines(0, measure).front();
    EXPECT_TRUE(line.rightToLeft);
    EXPECT_EQ(line.visual, U"!Hello");  // the closing mark sits at the paragraph's end, on the left
    // Asking for the base type finds the derived component, so code written for Text works with
    // this kind as well.
    EXPECT_EQ(rtl->gameObject()->GetComponent<Text>(), rtl);
}

}  // namespace
