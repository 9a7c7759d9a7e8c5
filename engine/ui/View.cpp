/*
 * Runs a view's show and hide animations as a small state machine over one progress value, 0
 * hidden to 1 shown. Show and Hide pick the direction, Update moves the progress, and Finish
 * settles the state and raises the event. The animated getters derive alpha, scale and offset from
 * state and progress on demand, so nothing else is stored.
 */
#include "engine/ui/View.h"

#include "engine/core/Fields.h"
#include "engine/core/JsonTypes.h"
#include "engine/time/Time.h"

namespace engine::ui {
namespace {
// Fast at first, slow at the end: 0.5 gives 0.875.
float EaseOut(float t) { return 1.f - (1.f - t) * (1.f - t) * (1.f - t); }
}  // namespace

void from_json(const nlohmann::json& j, ViewAnimation& a) {
    // A missing key keeps the value already in the struct, so content may give only what differs.
    a.fade = j.value("fade", a.fade);
    a.scale = j.value("scale", a.scale);
    a.startScale = j.value("startScale", a.startScale);
    if (j.contains("slide")) a.slide = j["slide"].get<Vec2>();
    a.duration = j.value("duration", a.duration);
}

void View::Configure(Fields& f) {
    f("showAnimation", showAnimation)("hideAnimation", hideAnimation)("startVisible", startVisible);
}

void View::Awake() {
    state_ = startVisible ? ViewState::Visible : ViewState::Hidden;
    // Sets the resting state without raising onShown or onHidden.
    progress_ = startVisible ? 1.f : 0.f;
}

void View::Show(bool instant) {
    if (state_ == ViewState::Visible) return;
    if (instant || showAnimation.duration <= 0) {
        progress_ = 1.f;
        // Finish acts only on a running state, so an instant show passes through Showing to raise
        // onShown.
        state_ = ViewState::Showing;
        Finish();
        return;
    }
    // A show that interrupts a hide starts from where the hide got to.
    state_ = ViewState::Showing;
}

void View::Hide(bool instant) {
    if (state_ == ViewState::Hidden) return;
    if (instant || hideAnimation.duration <= 0) {
        progress_ = 0.f;
        state_ = ViewState::Hiding;
        Finish();
        return;
    }
    state_ = ViewState::Hiding;
}

void View::Finish() {
    if (state_ == ViewState::Showing) {
        // The state settles before the event, so a listener can call Hide at once.
        state_ = ViewState::Visible;
        onShown.Raise();
    } else if (state_ == ViewState::Hiding) {
        state_ = ViewState::Hidden;
        onHidden.Raise();
    }
}

void View::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (state_ == ViewState::Showing) {
        progress_ += dt / showAnimation.duration;
        if (progress_ >= 1.f) {
            progress_ = 1.f;
            Finish();
        }
    } else if (state_ == ViewState::Hiding) {
        progress_ -= dt / hideAnimation.duration;
        if (progress_ <= 0.f) {
            progress_ = 0.f;
            Finish();
        }
    }
}

// The animation running now is the one whose look applies; at rest, the show one.
float View::animatedAlpha() const {
    // Holds without a fade too, or a view that only slides would stay opaque when hidden.
    if (state_ == ViewState::Hidden) return 0.f;
    const ViewAnimation& a = state_ == ViewState::Hiding ? hideAnimation : showAnimation;
    return a.fade ? EaseOut(progress_) : 1.f;
}

float View::animatedScale() const {
    const ViewAnimation& a = state_ == ViewState::Hiding ? hideAnimation : showAnimation;
    if (!a.scale || state_ == ViewState::Visible) return 1.f;
    // From a startScale of 0.8, half progress gives 0.975.
    return math::Lerp(a.startScale, 1.f, EaseOut(progress_));
}

Vec2 View::animatedOffset() const {
    const ViewAnimation& a = state_ == ViewState::Hiding ? hideAnimation : showAnimation;
    if (state_ == ViewState::Visible) return Vec2{0};
    // Half progress leaves an eighth of the slide.
    return a.slide * (1.f - EaseOut(progress_));
}

ENGINE_REGISTER_COMPONENT(View)

}  // namespace engine::ui
