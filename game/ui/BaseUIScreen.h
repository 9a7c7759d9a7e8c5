#pragma once
// The base of every screen: a toolkit view on the same object, shown and hidden with
// its animations. Hiding keeps the object active, so a hidden screen keeps its state
// and its routines.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class View;
}

namespace game {

class BaseUIScreen : public engine::Component {
    ENGINE_COMPONENT(BaseUIScreen)
public:
    engine::Ref<engine::ui::View> view;

    void Configure(engine::Fields& f) override;

    // Activates the object when it is inactive in the hierarchy, then plays the show animation.
    virtual void Show();
    virtual void Hide();
    // Showing (animating in) or fully visible.
    bool IsVisible() const;
    engine::ui::View* View();

protected:
    void Awake() override;
};

}  // namespace game
