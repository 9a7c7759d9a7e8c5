#pragma once
// How far the hand wash has come: a bar and its percentage.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
class View;
}  // namespace engine::ui

namespace game {

class WashingProgressUI : public engine::Component {
    ENGINE_COMPONENT(WashingProgressUI)
public:
    engine::Ref<engine::ui::View> uiView;
    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::ui::Text> fillLabel;

    void Configure(engine::Fields& f) override;

    void Show();
    void Hide();
    // 0..1 (a finished wash is a little above 1).
    void Render(float fill);
    // "37%": the whole percent reached.
    static std::string PercentText(float fill);
};

}  // namespace game
