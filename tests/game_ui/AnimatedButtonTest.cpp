// The screens' button driven by the pointer: the click comes once, after the release
// animation; a drag that starts on it scrolls the list around it and does not click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/ScrollList.h"
#include "game/ui/AnimatedButton.h"
#include "support/GameSceneTest.h"

using namespace game;

namespace {

// A 400x300 list in the lower left corner with five 100-unit rows of animated buttons.
const char* kList = R"({
  "name": "Canvas",
  "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
  "children": [
    { "name": "List",
      "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                        "sizeDelta": [400, 300] },
                      { "type": "Image" },
                      { "type": "ScrollList", "content": "List/Content", "spacing": 0 } ],
      "children": [ { "name": "Content", "components": [ { "type": "RectTransform" } ], "children": [
        { "name": "Row0", "components": [ { "type": "RectTransform", "sizeDelta": [0, 100] }, { "type": "Image" }, { "type": "AnimatedButton" } ] },
        { "name": "Row1", "components": [ { "type": "RectTransform", "sizeDelta": [0, 100] }, { "type": "Image" }, { "type": "AnimatedButton" } ] },
        { "name": "Row2", "components": [ { "type": "RectTransform", "sizeDelta": [0, 100] }, { "type": "Image" }, { "type": "AnimatedButton" } ] },
        { "name": "Row3", "components": [ { "type": "RectTransform", "sizeDelta": [0, 100] }, { "type": "Image" }, { "type": "AnimatedButton" } ] },
        { "name": "Row4", "components": [ { "type": "RectTransform", "sizeDelta": [0, 100] }, { "type": "Image" }, { "type": "AnimatedButton" } ] }
      ] } ] }
  ]
})";

class AnimatedButtons : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::GameObject* root = Build(kList);
        list_ = root->transform()->Find("List")->gameObject()->GetComponent<engine::ui::ScrollList>();
        row0_ = root->transform()->Find("List/Content/Row0")->gameObject()->GetComponent<AnimatedButton>();
        ASSERT_TRUE(list_ && row0_);
        row0_->onClick.Add([this] { ++clicks_; });
        Frame();
    }
    engine::ui::PointerSystem& Pointer() { return pointer(); }

    engine::ui::ScrollList* list_ = nullptr;
    AnimatedButton* row0_ = nullptr;
    int clicks_ = 0;
};

}  // namespace

TEST_F(AnimatedButtons, ClickComesOnceAfterTheReleaseAnimationAndPressesDuringItAreIgnored) {
    const engine::Vec3 base = row0_->transform()->localScale();
    Pointer().PointerDown(0, {200, 250});  // row 0 spans y 200..300
    Frame(6);
    EXPECT_NEAR(row0_->transform()->localScale().x, base.x * 0.75f, 1e-3f);
    Pointer().PointerUp(0, {200, 250});
    EXPECT_EQ(clicks_, 0);  // not on release: at the end of the spring back
    EXPECT_TRUE(row0_->WasClicked());
    // A second press and release while the first still animates changes nothing.
    Pointer().PointerDown(0, {200, 250});
    Pointer().PointerUp(0, {200, 250});
    Frame(15);
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(row0_->WasClicked());
    EXPECT_NEAR(row0_->transform()->localScale().x, base.x, 1e-3f);
    // Once the animation is over the button takes the next press.
    Pointer().PointerDown(0, {200, 250});
    Pointer().PointerUp(0, {200, 250});
    Frame(15);
    EXPECT_EQ(clicks_, 2);
}

TEST_F(AnimatedButtons, ADragStartedOnAButtonScrollsTheListAndDoesNotClick) {
    Pointer().PointerDown(0, {200, 250});
    Pointer().PointerMove(0, {200, 300});
    Pointer().PointerMove(0, {200, 350});
    EXPECT_TRUE(list_->isDragging());
    Pointer().PointerUp(0, {200, 350});
    Frame(15);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(list_->isDragging());
    EXPECT_FLOAT_EQ(list_->scrollOffset().y, 100.f);
    // The drag is forgotten with that release: the next tap clicks.
    list_->SetVerticalNormalizedPosition(1);
    Pointer().PointerDown(0, {200, 250});
    Pointer().PointerUp(0, {200, 250});
    Frame(15);
    EXPECT_EQ(clicks_, 1);
}
