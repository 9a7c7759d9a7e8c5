/*
 * Drives the UI components of a scene through small layouts written as JSON, then checks the
 * state, geometry and events they produce. A test builds a hierarchy, looks components up by
 * slash-separated path, and changes them by direct calls or by queued pointer and key input. Where
 * start-up, animation or input has to take effect, Frame runs before the result is read. Text
 * layout is measured with Text::EstimateWidth, so the expected line breaks and font sizes can be
 * worked out by hand as half the font size per character. Event handlers capture local counters by
 * reference and are checked in the same test.
 */
#include <cmath>

#include "support/GameSceneTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/View.h"

using UITest = testing_support::GameSceneTest;

using namespace engine;
using namespace engine::ui;

TEST_F(UITest, RectsFollowAnchorsPivotAndCanvasScale) {
    Build(R"({
      "name": "Canvas",
      "components": [ { "type": "Canvas", "referenceResolution": [960, 540] } ],
      "children": [
        { "name": "TopRight", "components": [ { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
            "pivot": [1, 1], "sizeDelta": [100, 50], "anchoredPosition": [-10, -10] } ],
          "children": [ { "name": "Inset", "components": [ { "type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [-20, -20] } ] } ] }
      ]
    })");
    const Canvas* canvas = Get<Canvas>("Canvas");
    // The expected scale is that of a 1920 by 1080 screen over the 960 by 540 reference: 2 on both
    // axes.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
    EXPECT_EQ(canvas->size(), Vec2(960, 540));
    const auto* tr = Get<RectTransform>("Canvas/TopRight");
    // The anchor point is the canvas corner (960, 540). Moved by (-10, -10) it puts the pivot,
    // here the rect's own top right corner, at (950, 530), and the 100 by 50 size extends left and
    // down from there.
    EXPECT_EQ(tr->GetCanvasRect(), (Rect{{850, 480}, {950, 530}}));
    EXPECT_EQ(tr->GetScreenRect(), (Rect{{1700, 960}, {1900, 1060}}));
    // With stretched anchors sizeDelta is added to the parent's size, so -20 leaves 80 by 30,
    // centred: 10 units in from each edge of TopRight.
    EXPECT_EQ(Get<RectTransform>("Canvas/TopRight/Inset")->GetCanvasRect(), (Rect{{860, 490}, {940, 520}}));
    Screen::SetSize(960, 1080);  // a tall screen: between matching width and height
    // Width gives 960/960 = 1 and height 1080/540 = 2. The expected scale is their geometric mean,
    // sqrt(1 * 2), not the average 1.5. It is read with no Frame after the resize.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.f), 1e-5f);
}

TEST_F(UITest, ToggleGroupKeepsOneToggleOn) {
    Build(R"({
      "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "ToggleGroup" } ],
      "children": [
        { "name": "A", "components": [ { "type": "Toggle", "group": "/Canvas" } ] },
        { "name": "B", "components": [ { "type": "Toggle", "group": "/Canvas" } ],
          "children": [ { "name": "Check" } ] },
        { "name": "C", "components": [ { "type": "Toggle", "group": "/Canvas", "isOn": true } ] }
      ]
    })");
    Frame();
    auto* a = Get<Toggle>("Canvas/A");
    auto* b = Get<Toggle>("Canvas/B");
    auto* c = Get<Toggle>("Canvas/C");
    auto* group = Get<ToggleGroup>("Canvas");
    // The graphic is assigned from code, since the JSON names none for B. Its active state is what
    // shows below that the press reached the check mark.
    b->graphic = scene->Find("Canvas/B/Check");
    EXPECT_TRUE(c->isOn());
    int changes = 0;
    auto counting = a->onValueChanged.Subscribe([&](bool) { ++changes; });
    a->SetIsOn(true);
    EXPECT_TRUE(a->isOn());
    // C was on from the content. Turning A on has to turn C off, although nothing is called on C
    // itself.
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(changes, 1);
    a->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(a->isOn());
    // Press goes through the toggle's own input path rather than SetIsOn, and returns true when
    // the press was accepted. The group must then list B alone, so A has been switched off.
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});
    EXPECT_TRUE(scene->Find("Canvas/B/Check")->activeSelf());
    // With this flag set the group may be empty, so the same kind of call that was refused for A
    // now succeeds for B.
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UITest, NewGroupWithNoToggleOnTurnsTheFirstOn) {
    Build(R"({ "name": "G", "components": [ { "type": "ToggleGroup" } ],
      "children": [ { "name": "A", "components": [ { "type": "Toggle", "group": "/G" } ] },
                    { "name": "B", "components": [ { "type": "Toggle", "group": "/G" } ] } ] })");
    Frame();
    // Neither toggle asks to be on and the group does not allow switching off, so after the first
    // frame the earlier child is chosen.
    EXPECT_TRUE(Get<Toggle>("G/A")->isOn());
    EXPECT_FALSE(Get<Toggle>("G/B")->isOn());
}

TEST_F(UITest, TabsShowThePageOfTheSelectedTab) {
    Build(R"({ "name": "Tabs",
      "components": [ { "type": "ToggleGroup" },
                      { "type": "TabView", "tabs": ["T0", "T1"], "pages": ["P0", "P1"], "startTab": 1 } ],
      "children": [ { "name": "T0", "components": [ { "type": "Toggle", "group": "/Tabs" } ] },
                    { "name": "T1", "components": [ { "type": "Toggle", "group": "/Tabs" } ] },
                    { "name": "P0" }, { "name": "P1" } ] })");
    Frame();
    auto* tabs = Get<TabView>("Tabs");
    // Both toggles leave isOn unset, so without startTab the group's own rule would favour T0. The
    // view's start tab has to win over it.
    EXPECT_EQ(tabs->currentTab(), 1);
    // The page is reached through its parent's transform, a lookup that still returns it while it
    // is inactive.
    EXPECT_FALSE(scene->Find("Tabs")->transform()->Find("P0")->gameObject()->activeSelf());
    // Starts at -1 so that a report of tab 0 can be told from no report at all.
    int changed = -1;
    auto noting = tabs->onTabChanged.Subscribe([&](int i) { changed = i; });
    // Pressing the toggle, not calling SelectTab, checks that the view follows its toggles: the
    // event fires and the two pages swap.
    Get<Toggle>("Tabs/T0")->Press();
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(scene->Find("Tabs")->transform()->Find("P0")->gameObject()->activeSelf());
    EXPECT_FALSE(scene->Find("Tabs")->transform()->Find("P1")->gameObject()->activeSelf());
    // An index past the two tabs is ignored, so the tab chosen by the press stays current.
    tabs->SelectTab(7);  // no such tab
    EXPECT_EQ(tabs->currentTab(), 0);
}

TEST_F(UITest, SliderClampsAndSnapsToWholeNumbers) {
    Build(R"({ "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
      "children": [ { "name": "Slider",
        "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                          "sizeDelta": [1000, 40] },
                        { "type": "Image" },
                        { "type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 20,
                          "fillRect": "Slider/Fill" } ],
        "children": [ { "name": "Fill", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] } ] })");
    auto* slider = Get<Slider>("Canvas/Slider");
    EXPECT_EQ(slider->value(), 10.f);  // the content's value was past the end
    std::vector<float> seen;
    auto noting = slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    // The order matters because each case starts from the value the last one left. NAN follows 11,
    // so the 10 expected for it is the value already held; 7.5 shows that a half rounds up.
    const struct { float in, out; } cases[] = {{3.4f, 3}, {3.6f, 4}, {-2, 0}, {11, 10}, {NAN, 10}, {7.5f, 8}};
    for (const auto& c : cases) {
        slider->SetValue(c.in);
        EXPECT_EQ(slider->value(), c.out) << c.in;
    }
    // Six calls give five events: NAN leaves the value at 10, and an unchanged value is not
    // reported.
    EXPECT_EQ(seen, (std::vector<float>{3, 4, 0, 10, 8}));
    // The last case left 8 in the range 0 to 10, so the fill's right anchor sits at 8/10 of the
    // track.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Slider/Fill")->anchorMax.x, 0.8f);
    slider->SetMaxValue(5);  // the range moves the value, and says so
    EXPECT_EQ(slider->value(), 5.f);
    EXPECT_EQ(seen.back(), 5.f);
    pointer().Click({215, 20});  // a press at 21.5% of the track
    // The track is 1000 units wide from the left edge and the range is now 0 to 5, so x = 215
    // gives 0.215 * 5 = 1.075, which snaps to 1.
    EXPECT_EQ(slider->value(), 1.f);
    slider->SetWholeNumbers(false);
    slider->SetValue(2.25f);
    EXPECT_EQ(slider->value(), 2.25f);
}

TEST_F(UITest, ViewHideAnimationEndsHidden) {
    Build(R"({ "name": "Canvas", "components": [ { "type": "Canvas" } ],
      "children": [ { "name": "Screen", "components": [ { "type": "RectTransform" },
        { "type": "View", "startVisible": false,
          "showAnimation": { "fade": true, "scale": true, "duration": 0.2 },
          "hideAnimation": { "fade": true, "slide": [0, -300], "duration": 0.3 } } ] } ] })");
    auto* view = Get<View>("Canvas/Screen");
    Frame();
    EXPECT_TRUE(view->IsHidden());
    int shown = 0, hidden = 0;
    auto countShown = view->onShown.Subscribe([&] { ++shown; });
    auto countHidden = view->onHidden.Subscribe([&] { ++hidden; });
    view->Show();
    EXPECT_TRUE(view->IsShowing());
    Frame(6);
    // Six frames end inside the 0.2 second show animation, so the view still counts as showing and
    // its scale has not reached 1. The seven frames that follow carry it past the end.
    EXPECT_TRUE(view->IsShowing());
    EXPECT_LT(view->animatedScale(), 1.f);
    Frame(7);
    EXPECT_TRUE(view->IsVisible());
    // onShown belongs to the end of the animation and must fire once, not again on later frames.
    EXPECT_EQ(shown, 1);
    view->Hide();
    EXPECT_TRUE(view->IsHiding());
    // A view stops counting as visible as soon as hiding starts, even though it is still being
    // animated on screen.
    EXPECT_FALSE(view->IsVisible());
    Frame(9);
    // The hide slides toward y = -300, so partway through its 0.3 seconds the offset is already
    // negative.
    EXPECT_LT(view->animatedOffset().y, 0.f);
    Frame(12);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(view->IsShowing());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(view->gameObject()->activeSelf());  // hidden, not switched off
    view->Hide();                                   // already hidden: nothing more
    EXPECT_EQ(hidden, 1);
}

TEST_F(UITest, ArabicTextIsReorderedRightToLeft) {
    // "مرحبا" written m, r, h, b, a: drawn from the left it starts with the final alef
    // and ends with the initial mim, every letter in its joined form.
    const TextShaper::Result r = TextShaper::ToVisual(U"\u0645\u0631\u062D\u0628\u0627");
    EXPECT_TRUE(r.rightToLeft);
    // Reh joins only to the letter before it, so the hah after it begins a new joined run in its
    // initial form, not the medial one.
    EXPECT_EQ(r.visual, U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
    // Indexed by logical position: entry 0, the mim, is drawn at position 4.
    EXPECT_EQ(r.logicalToVisual, (std::vector<int>{4, 3, 2, 1, 0}));
    // "سلام": lam and alef join into one ligature, and nothing is left in its place.
    const TextShaper::Result salam = TextShaper::ToVisual(U"\u0633\u0644\u0627\u0645");
    EXPECT_EQ(salam.visual, U"\uFEE1\uFEFC\uFEB3");
    // Lam and alef, logical positions 1 and 2, both map to position 1 where the ligature stands,
    // so the map has four entries for three drawn characters.
    EXPECT_EQ(salam.logicalToVisual, (std::vector<int>{2, 1, 1, 0}));

    // Within an English line the Arabic word turns round and the rest stays in place.
    const std::u32string mixed =
        TextShaper::FromUtf8(TextShaper::ToVisualUtf8("Shop \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 now"));
    // Decoded back to code points so the shapes can be compared directly. The spaces on both sides
    // of the word must keep their places.
    EXPECT_EQ(mixed, U"Shop \uFEE1\uFEFC\uFEB3 now");
    EXPECT_EQ(TextShaper::ToVisualUtf8("plain text"), "plain text");
}

TEST_F(UITest, TextStripsMarkupKeepsSpritesAndWraps) {
    GameObject* go =
        Build(R"({ "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
      "children": [ { "name": "Label", "components": [
        { "type": "RectTransform", "sizeDelta": [200, 100] },
        { "type": "Text", "fontSize": 20, "sprites": ["coin", "gem"],
          "text": "<b>Pay</b> <sprite index=1> 5<br>now" } ] } ] })");
    auto* text = go->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    std::vector<std::string> names;
    // Tags vanish, the line break tag becomes a newline, and a sprite leaves one U+FFFC
    // placeholder in the text. Its name goes into the list, index 1 being the second of the
    // sprites.
    EXPECT_EQ(text->LogicalText(&names), U"Pay \uFFFC 5\nnow");
    EXPECT_EQ(names, std::vector<std::string>{"gem"});
    // A width of 0 sets no limit, so the two lines come from the explicit break alone.
    const auto lines = text->LayoutLines(0, &Text::EstimateWidth);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].sprites.size(), 1u);
    EXPECT_EQ(lines[0].sprites[0].name, "gem");
    // The position is the placeholder's index in the line: "Pay " takes 0 to 3.
    EXPECT_EQ(lines[0].sprites[0].position, 4);
    // The short form names the same sprite.
    text->SetText("10 <sprite=1>");
    // Without this the entry left by the first call could satisfy the check below.
    names.clear();
    EXPECT_EQ(text->LogicalText(&names), U"10 \uFFFC");
    EXPECT_EQ(names, std::vector<std::string>{"gem"});
    // 20 characters of 10 units do not fit in 200 once the spaces count: wrapped at a space.
    text->SetText("aaaa bbbb cccc dddd eeee");
    // Four words with their spaces are 19 characters, 190 units. The fifth would bring the line to
    // 24 characters, 240 units.
    EXPECT_EQ(text->VisualText(), "aaaa bbbb cccc dddd\neeee");
    text->wrap = false;
    EXPECT_EQ(text->VisualText(), "aaaa bbbb cccc dddd eeee");
}

TEST_F(UITest, WrappedLinesDropTheSpaceTheyBreakAt) {
    auto* text = scene->CreateGameObject("T")->AddComponent<Text>();
    text->fontSize = 20;  // 10 units a character: ten characters to a 100-unit line
    // Pairs the markup given to the label with the lines expected from it, without the spaces
    // dropped at a wrap.
    struct Case {
        const char* text;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        // The word fits only without its space: the next line must not start with it.
        {"aaaa bbbbb ccc", {U"aaaa bbbbb", U"ccc"}},
        {"aaaaaaaaaa bb", {U"aaaaaaaaaa", U"bb"}},
        {"aaaa   bbbbbbbb", {U"aaaa", U"bbbbbbbb"}},
        // A word longer than the line breaks inside it, and what follows keeps its word.
        {"abcdefghijklmno xy", {U"abcdefghij", U"klmno xy"}},
        // A paragraph's own opening spaces and explicit breaks are the writer's, and stay.
        {"  indented words here", {U"  indented", U"words here"}},
        {"one two<br>  three", {U"one two", U"  three"}},
        {"    abcdefghijkl", {U"    abcdef", U"ghijkl"}},
    };
    for (const Case& c : cases) {
        text->SetText(c.text);
        std::vector<std::u32string> got;
        // The limit is inclusive: ten characters measure exactly 100 units and stay on one line.
        for (const auto& l : text->LayoutLines(100, &Text::EstimateWidth)) got.push_back(l.visual);
        EXPECT_EQ(got, c.lines) << c.text;
    }
    // Right to left: the break space would show at the right end of a line, where it starts.
    text->SetText("\u0633\u0633\u0633\u0633 \u0633\u0633\u0633\u0633\u0633 \u0633\u0633\u0633");
    const auto lines = text->LayoutLines(100, &Text::EstimateWidth);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_TRUE(l.rightToLeft);
        // Stops the test before front and back are called on an empty string, which is undefined.
        ASSERT_FALSE(l.visual.empty());
        // The visual string runs from left to right, so its front is where a right-to-left line
        // ends and its back is where it starts. A break space kept on either line would show at
        // one of them.
        EXPECT_NE(l.visual.front(), U' ');
        EXPECT_NE(l.visual.back(), U' ');
    }
    // Lines come in reading order. Words of four and five letters plus a space fill the first
    // line's ten characters, which leaves the three-letter word for the second.
    EXPECT_EQ(lines[1].visual.size(), 3u);
}

TEST_F(UITest, BestFitShrinksALabelToItsBox) {
    GameObject* go =
        Build(R"({ "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
      "children": [ { "name": "Title", "components": [
        { "type": "RectTransform", "sizeDelta": [180, 44] },
        { "type": "Text", "fontSize": 30, "minFontSize": 14, "bestFit": true } ] } ] })");
    auto* text = go->transform()->Find("Title")->gameObject()->GetComponent<Text>();
    // Takes the box as an argument, so other sizes can be tried without touching the
    // RectTransform. VisualText takes none and is expected to match the 180 by 44 box of the
    // content.
    const auto drawn = [&](Vec2 box) { return text->DrawnFontSize(box, &Text::EstimateWidth); };
    // What fits keeps its size.
    text->SetText("Store level");
    // Eleven characters of 15 units are 165, inside the 180 available.
    EXPECT_EQ(drawn({180, 44}), 30.f);
    EXPECT_EQ(text->VisualText(), "Store level");
    // Two lines of 30 overflow 44 units: one smaller line fits (17 characters of 180/17 units).
    text->SetText("NIVEAU DU MAGASIN");
    EXPECT_EQ(text->VisualText(), "NIVEAU DU MAGASIN");
    // The exact limit is 180 / 17 * 2, about 21.18. The lower bound lets the search stop slightly
    // short of it, while the upper bound allows no overflow.
    EXPECT_GT(drawn({180, 44}), 20.5f);
    EXPECT_LE(drawn({180, 44}), 180.f / 17 * 2);
    // A box tall enough for two lines keeps the size and wraps.
    EXPECT_EQ(drawn({180, 100}), 30.f);
    // A single word is made small enough not to break, not broken.
    text->SetText("Parametres");
    // Ten characters in 100 units allow 10 units each, which is font size 20.
    EXPECT_NEAR(drawn({100, 44}), 20.f, 0.5f);
    EXPECT_LE(drawn({100, 44}), 20.f);
    // Nothing goes below the floor, even when that still overflows.
    text->SetText("an unreasonably long title that no box of this size can hold");
    // At size 14 the 60 characters take 7 units each, 420 in total, so at least three lines are
    // needed at a width of 180.
    EXPECT_EQ(drawn({180, 44}), 14.f);
    // Off, the label keeps its size and wraps over its box as before.
    text->bestFit = false;
    text->SetText("NIVEAU DU MAGASIN");
    EXPECT_EQ(drawn({180, 44}), 30.f);
    EXPECT_EQ(text->VisualText(), "NIVEAU DU\nMAGASIN");
}

TEST_F(UITest, ImageFillIsHeldInRange) {
    auto* img = scene->CreateGameObject("I")->AddComponent<Image>();
    img->type = ImageType::Filled;
    img->SetFillAmount(0.25f);
    EXPECT_EQ(img->FilledRect({{0, 0}, {100, 10}}), (Rect{{0, 0}, {25, 10}}));
    img->fillOrigin = 1;
    // Origin 1 fills from the right end, so the same quarter now covers 75 to 100.
    EXPECT_EQ(img->FilledRect({{0, 0}, {100, 10}}), (Rect{{75, 0}, {100, 10}}));
    img->SetFillAmount(3);
    EXPECT_EQ(img->fillAmount(), 1.f);
    img->SetFillAmount(NAN);
    // NAN becomes 0 here, unlike the slider, which keeps the value it had.
    EXPECT_EQ(img->fillAmount(), 0.f);
    img->fillMethod = FillMethod::Radial360;
    // A fill of 0 yields no points at all, not a degenerate fan.
    EXPECT_TRUE(img->RadialFan({{0, 0}, {10, 10}}).empty());
    img->SetFillAmount(0.5f);
    const auto fan = img->RadialFan({{0, 0}, {10, 10}});
    ASSERT_GE(fan.size(), 3u);
    // The fan starts at the rect's centre, and the points after it form the rim, so at least three
    // are needed for one triangle.
    EXPECT_EQ(fan.front(), Vec2(5, 5));
}

TEST_F(UITest, NumberFieldTakesOnlyANumber) {
    Build(R"({ "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
      "children": [ { "name": "Field", "components": [
          { "type": "RectTransform", "sizeDelta": [300, 60] }, { "type": "Image" },
          { "type": "InputField", "contentType": "DecimalNumber", "textComponent": "Field/Text", "text": "1.5x.2" } ],
        "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] } ] })");
    auto* field = Get<InputField>("Canvas/Field");
    // Content text is filtered as well: the x is dropped, and so is the second period, while the
    // digit after it stays.
    EXPECT_EQ(field->text(), "1.52");
    field->SetText("-0.25");
    EXPECT_DOUBLE_EQ(*field->number(), -0.25);
    // Empty text holds no number, which is not the same as 0. It also leaves the field blank for
    // the typing below.
    field->SetText("");
    EXPECT_FALSE(field->number());
    Frame();
    // The field has no anchors of its own and sits in the middle of the canvas, so the screen
    // centre hits it.
    pointer().Click({960, 540});
    EXPECT_TRUE(field->isFocused());
    // The second period is refused, and so is a minus that is not at the start. Backspace removes
    // the 5, so the 7 lands after "1.".
    for (const char* k : {"1", "period", "period", "minus", "5", "backspace", "7"}) input::InputQueue::Key(k, true);
    Frame();
    EXPECT_EQ(field->text(), "1.7");
    EXPECT_EQ(Get<Text>("Canvas/Field/Text")->text(), "1.7");
    std::string ended;
    auto noting = field->onEndEdit.Subscribe([&](const std::string& s) { ended = s; });
    // The press is only queued here. The next Frame delivers it, drops the focus and raises
    // onEndEdit with the final text.
    input::InputQueue::FingerDown(0, {10, 10});  // a press elsewhere ends the edit
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "1.7");
}
