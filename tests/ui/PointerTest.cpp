/*
 * Checks how presses, drags and hit tests reach widgets on a 1920x1080 screen. Input arrives by
 * two routes: events put in the input queue take effect when the next frame runs, while calls on
 * the pointer system act at once. Hit tests list widgets from the front to the back, so the first
 * hit is the one on top.
 */
#include "support/GameSceneTest.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/View.h"

using UITest = testing_support::GameSceneTest;

using namespace engine;
using namespace engine::ui;

namespace {
// A full-screen catcher on layer 13 under a button (200x100 centred at 960, 540).
const char* kScreen = R"({
  "name": "Canvas",
  "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
  "children": [
    { "name": "Catcher", "layer": 13,
      "components": [ { "type": "RectTransform", "stretch": true }, { "type": "Image", "color": [0, 0, 0, 0] } ] },
    { "name": "Panel", "layer": 5,
      "components": [ { "type": "RectTransform", "sizeDelta": [600, 400] }, { "type": "View" } ],
      "children": [
        { "name": "Button",
          "components": [ { "type": "RectTransform", "sizeDelta": [200, 100] }, { "type": "Image" },
                          { "type": "Button" } ],
          "children": [ { "name": "Label", "components": [ { "type": "Text", "text": "OK", "raycastTarget": false } ] } ] }
      ] }
  ]
})";
}  // namespace

// Puts up the screen above and counts clicks on its button. If the button isn't found, the
// assertion in SetUp fails and the test body doesn't run.
class Pointer : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Build(kScreen);
        button = Get<Button>("Canvas/Panel/Button");
        ASSERT_TRUE(button);
        button->onClick.Add([this] { ++clicks; });
        Frame();
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(Pointer, PressOnAButtonClicksItOnce) {
    input::InputQueue::FingerDown(0, {960, 540});
    Frame();
    EXPECT_TRUE(button->IsHeld());
    EXPECT_EQ(clicks, 0);
    // The finger lifts slightly off where it went down but still inside the button, which spans
    // 860 to 1060 by 490 to 590, so this counts as a click. The three frames after it show that it
    // counts only once.
    input::InputQueue::FingerUp(0, {962, 541});
    Frame(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsHeld());
    EXPECT_TRUE(pointer().Click({1000, 560}));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 3);
}

TEST_F(Pointer, NoClickWhenReleasedElsewhereOrNotInteractable) {
    pointer().PointerDown(0, {960, 540});
    // The release lies outside the button and the panel, so the press is dropped.
    pointer().PointerUp(0, {1500, 900});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(false);
    pointer().Click({960, 540});
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Get<View>("Canvas/Panel")->Hide(true);  // a hidden screen takes no presses
    pointer().Click({960, 540});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, HitTestReportsEveryWidgetUnderThePointWithItsLayer) {
    // This point is outside the panel, so only the catcher is there. It is hit although its colour
    // is fully transparent: catching the pointer doesn't depend on being visible.
    auto hits = pointer().RaycastAll({100, 100});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].layer, 13);
    EXPECT_EQ(hits[0].gameObject->name(), "Catcher");

    hits = pointer().RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 2u);  // the label does not catch the pointer, the panel has no graphic
    EXPECT_EQ(hits[0].gameObject->name(), "Button");
    // The button has no layer of its own in the JSON and reports 0, not the 5 of its parent:
    // layers aren't inherited.
    EXPECT_EQ(hits[0].layer, 0);
    EXPECT_EQ(hits[1].layer, 13);

    EXPECT_TRUE(pointer().RaycastAll({-5, 100}).empty());  // off the screen
    // The pointer position the game asks about is where the latest finger went.
    input::InputQueue::FingerDown(1, {100, 200});
    Frame();
    EXPECT_EQ(pointer().pointerPosition(), Vec2(100, 200));
}

TEST_F(Pointer, DragThatStartsOnAButtonInAScrollListScrollsAndDoesNotClick) {
    // Sorting order 1 places this canvas above the fixture's screen, whose catcher covers the same
    // area, so the list's rows are the first hits.
    GameObject* root = Build(R"({
      "name": "ListCanvas",
      "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080], "sortingOrder": 1 } ],
      "children": [
        { "name": "List",
          "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                            "sizeDelta": [400, 300] },
                          { "type": "Image" },
                          { "type": "ScrollList", "content": "List/Content", "spacing": 0 } ],
          "children": [ { "name": "Content", "components": [ { "type": "RectTransform" } ] } ] }
      ]
    })");
    auto* list = root->transform()->Find("List")->gameObject()->GetComponent<ScrollList>();
    Transform* content = root->transform()->Find("List/Content");
    std::vector<Button*> rows;
    int rowClicks = 0;
    std::vector<Subscription> counting;
    for (int i = 0; i < 5; ++i) {
        GameObject* row = scene->CreateGameObject("Row" + std::to_string(i), content);
        // Only the height matters for the list: five rows of 100 with no spacing make the content
        // 500 high in a view of 300.
        row->AddComponent<RectTransform>()->sizeDelta = {0, 100};
        row->AddComponent<Image>();
        rows.push_back(row->AddComponent<Button>());
        counting.push_back(rows.back()->onClick.Subscribe([&] { ++rowClicks; }));
    }
    Frame();
    EXPECT_EQ(list->contentSize().y, 500.f);  // grew with its rows
    // Row 0 spans y 200..300, row 3 lies below the list's bottom and is clipped away.
    EXPECT_EQ(pointer().RaycastAll({200, 250})[0].gameObject, rows[0]->gameObject());
    EXPECT_TRUE(pointer().Click({200, 250}));
    EXPECT_EQ(rowClicks, 1);

    // The press lands on row 1, which spans y 100 to 200. Moving up by 150 in all turns it into a
    // scroll, so the release gives no click although it began on a button.
    pointer().PointerDown(0, {200, 150});
    pointer().PointerMove(0, {200, 200});
    pointer().PointerMove(0, {200, 300});
    pointer().PointerUp(0, {200, 300});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_FLOAT_EQ(list->scrollOffset().y, 150.f);
    // Scrolled by 150, row 4 spans -50 to 50 and row 3 spans 50 to 150. The point lies on the edge
    // they share, and row 4 must come first.
    EXPECT_EQ(pointer().RaycastAll({200, 50})[0].gameObject, rows[4]->gameObject());
    list->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(list->scrollOffset().y, 200.f);  // the end: 500 - 300
}

TEST_F(UITest, CanvasesOfOneSortOrderStackInCreationOrder) {
    // Two full-screen canvases of sort order 0: the one made later is on top.
    const auto layer = [&](const char* name) {
        auto j = nlohmann::json::parse(R"({"components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
            "children": [{"name": "Cover", "components": [{"type": "RectTransform", "stretch": true},
                                                         {"type": "Image"}]}]})");
        j["name"] = name;
        return scene->InstantiateJson(j);
    };
    GameObject* below = layer("Below");
    layer("Above");
    Frame();
    const auto top = [&] {
        // The hit is the cover image, so the canvas is its parent, and its name tells which of the
        // two is on top.
        return pointer().RaycastAll({500, 500}).front().gameObject->transform()->parent()->gameObject()->name();
    };
    EXPECT_EQ(top(), "Above");
    below->SetActive(false);
    below->SetActive(true);  // back in its place, not on top
    EXPECT_EQ(top(), "Above");
    EXPECT_EQ(pointer().RootCanvases().size(), 2u);
    // Root canvases are listed from the bottom up, and switching the lower one off and on has kept
    // its place.
    EXPECT_EQ(pointer().RootCanvases().front()->gameObject(), below);
}
