#pragma once
// A part of the interface shown and hidden as a whole (a screen, a pop-up, a banner),
// with an animation each way: fade, scale from a start size, slide from an offset, in
// any combination. A hidden view keeps its object active but is neither drawn nor
// reached by the pointer; while it hides, nothing in it takes presses.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace engine::ui {

struct ViewAnimation {
    bool fade = true;
    bool scale = false;
    float startScale = 0.8f;  // scale when hidden
    Vec2 slide{0};            // offset when hidden, canvas units; zero for none
    float duration = 0.25f;   // seconds of unscaled time, so a paused game still animates
};
void from_json(const nlohmann::json& j, ViewAnimation& a);

enum class ViewState { Hidden, Showing, Visible, Hiding };

class View : public Component {
    ENGINE_COMPONENT(View)
public:
    ViewAnimation showAnimation;
    ViewAnimation hideAnimation;
    bool startVisible = true;

    Event<> onShown;   // the show animation ended
    Event<> onHidden;  // the hide animation ended

    void Configure(Fields& f) override;

    // instant skips the animation.
    void Show(bool instant = false);
    void Hide(bool instant = false);
    void Toggle() { IsHidden() || IsHiding() ? Show() : Hide(); }

    ViewState state() const { return state_; }
    bool IsShowing() const { return state_ == ViewState::Showing; }
    bool IsVisible() const { return state_ == ViewState::Visible; }
    bool IsHiding() const { return state_ == ViewState::Hiding; }
    bool IsHidden() const { return state_ == ViewState::Hidden; }

    // The animation's effect now, applied by layout and drawing.
    float animatedAlpha() const;
    float animatedScale() const;
    Vec2 animatedOffset() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Finish();
    ViewState state_ = ViewState::Visible;
    float progress_ = 1.f;  // 0 hidden .. 1 shown
};

}  // namespace engine::ui
