/*
 * Builds the demo panel from its template and checks it twice: once as a working interface, by
 * clicking, reading the slider and looking at the shaped text, and once as geometry, by drawing it
 * through ImGui without a window or renderer.
 */
#include <imgui.h>

#include "support/GameSceneTest.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/View.h"

using UITest = testing_support::GameSceneTest;

using namespace engine;
using namespace engine::ui;

TEST_F(UITest, DemoPanelTemplateBuildsAWorkingPanel) {
    GameObject* root = scene->Instantiate(Prefab("_Prefabs/UI/DemoPanel"));
    ASSERT_TRUE(root);
    Frame();
    auto* button = Get<Button>("DemoPanel/Panel/Button");
    auto* slider = Get<Slider>("DemoPanel/Panel/Slider");
    auto* arabic = Get<Text>("DemoPanel/Panel/ArabicText");
    ASSERT_TRUE(button && slider && arabic);
    int clicks = 0;
    auto counting = button->onClick.Subscribe([&] { ++clicks; });
    // The button sits 40 + 20 from the left and 40 + 100 from the top of a 1920x1080 screen.
    EXPECT_TRUE(pointer().Click({60 + 120, 1080 - 140 - 40}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(slider->value(), 4.f);
    ASSERT_TRUE(slider->fillRect);
    // Value 4 filling 0.4 of the bar is what a range from 0 to 10 gives.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4f);
    // The first letter written (mim) is drawn last, at the right.
    const std::u32string shown = TextShaper::FromUtf8(arabic->VisualText());
    EXPECT_EQ(shown.back(), U'\uFEE3');
}

TEST_F(UITest, DrawingPutsThePanelIntoImGuiDrawLists) {
    scene->Instantiate(Prefab("_Prefabs/UI/DemoPanel"));
    Frame();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file left behind
    SetupFonts(io);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels builds the font atlas, which must be done before NewFrame when no
    // renderer backend does it; the pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ASSERT_TRUE(io.Fonts->Fonts.Size > 0);
    // The atlas holds Arabic presentation forms and Cyrillic.
    EXPECT_TRUE(io.Fonts->Fonts[0]->FindGlyphNoFallback(0xFEE3));
    EXPECT_TRUE(io.Fonts->Fonts[0]->FindGlyphNoFallback(0x0416));
    // ImGui needs a display size and frame time from its host; with no platform backend, the test
    // supplies them.
    io.DisplaySize = ImVec2(1280, 720);
    io.DeltaTime = 1.f / 60.f;
    ImGui::NewFrame();
    Draw(*scene, 1280, 720);
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_TRUE(data);
    EXPECT_GT(data->TotalVtxCount, 100);
    ImGui::DestroyContext();
}
