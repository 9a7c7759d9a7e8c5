/*
 * Shows the tutorial panel and moves it between its own corner and a strip at the bottom of the
 * screen. Awake records the layout the panel starts with, LateUpdate watches which screen is open,
 * and Dock applies one of the two layouts when that changes. ShowMessage and Hide keep
 * tutorialVisible, which decides both whether a message counts as a new appearance and whether the
 * layout is followed at all.
 */
#include "game/ui/tutorial/TutorialMessageScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/ActionsScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/sound/SoundEngine.h"

namespace game {

void TutorialMessageScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("TutorialTitle", TutorialTitle)("TutorialContent", TutorialContent)("Content", Content);
    f("dockedSize", dockedSize)("dockedPosition", dockedPosition);
}

// Must run before the first Dock, since the recorded placements are the only way back from the
// strip. A missing rect gives a zero placement, which does no harm because Place skips a null
// rect.
void TutorialMessageScreen::Awake() {
    BaseUIScreen::Awake();
    const auto placement = [](const engine::ui::RectTransform* r) {
        return r ? Placement{r->anchorMin, r->anchorMax, r->pivot, r->sizeDelta, r->anchoredPosition} : Placement{};
    };
    corner_ = placement(GetComponent<engine::ui::RectTransform>());
    if (TutorialContent) body_ = placement(TutorialContent->GetComponent<engine::ui::RectTransform>());
}

// Polls instead of being told about screen changes. A hidden panel keeps its last layout, and the
// first LateUpdate after it is shown again corrects it. With no game manager, no UI manager or no
// current screen the panel belongs in its corner.
void TutorialMessageScreen::LateUpdate() {
    if (!tutorialVisible) return;
    const GameManager* gm = GameManager::Instance();
    const MainUIManager* ui = gm ? gm->mainUIManager.get() : nullptr;
    // The in-game display leaves the corner free; every other full screen does not.
    const bool overScreen = ui && ui->CurrentScreen && ui->CurrentScreen.get() != ui->ActionsScreen.get();
    // The layout is written only on a change, not each frame.
    if (overScreen != docked_) Dock(overScreen);
}

namespace {
void Place(engine::ui::RectTransform* rect, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 pivot,
           engine::Vec2 size, engine::Vec2 position) {
    if (!rect) return;
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
}
}  // namespace

void TutorialMessageScreen::Dock(bool docked) {
    docked_ = docked;
    auto* rect = GetComponent<engine::ui::RectTransform>();
    auto* body = TutorialContent ? TutorialContent->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (TutorialTitle) TutorialTitle->gameObject()->SetActive(!docked);
    if (docked) {
        // Anchors and pivot all sit at the bottom centre, so with the default size and position
        // the strip reaches 450 units to either side of the middle and starts 8 above the edge.
        Place(rect, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, dockedSize, dockedPosition);
        // The body stretches with its parent, and the negative size is its margin: in a parent of
        // 900 by 104 it becomes 840 by 88. The shift of 5 makes the side margins 35 on the left
        // and 25 on the right.
        Place(body, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-60.f, -16.f}, {5.f, 0.f});
    } else {
        Place(rect, corner_.anchorMin, corner_.anchorMax, corner_.pivot, corner_.size, corner_.position);
        Place(body, body_.anchorMin, body_.anchorMax, body_.pivot, body_.size, body_.position);
    }
}

void TutorialMessageScreen::ShowMessage(const std::string& title, const std::string& content) {
    // While the panel is up, a further message only replaces the texts, without a sound or another
    // Show.
    if (!tutorialVisible) {
        if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::NOTIFICATION);
        engine::Log::Info("Shiowing tutorial message");
        Show();
        tutorialVisible = true;
    }
    if (TutorialTitle) TutorialTitle->SetText(title);
    if (TutorialContent) TutorialContent->SetText(content);
}

void TutorialMessageScreen::Punch() {
    engine::Transform* t = Content ? Content->transform() : transform();
    // Completes a punch still under way, so that quick successive steps do not add up to a wrong
    // resting scale.
    engine::tween::Kill(t, true);
    engine::tween::DOPunchScale(t, engine::Vec3{0.1f}, 0.7f, 5, 1.f);
}

void TutorialMessageScreen::Hide() {
    engine::Log::Info("Hiding tutorial message");
    // Also stops LateUpdate from moving the panel; docked_ is kept, as it describes the layout the
    // rects still have.
    tutorialVisible = false;
    BaseUIScreen::Hide();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::TutorialMessageScreen)
