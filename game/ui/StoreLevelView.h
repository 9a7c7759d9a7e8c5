#pragma once
// The store level shown as a number beside a bar of the progress towards the next level.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Text;
}

namespace game {

class ProgressBar;

class StoreLevelView : public engine::Component {
    ENGINE_COMPONENT(StoreLevelView)
public:
    engine::Ref<engine::ui::Text> label;
    engine::Ref<ProgressBar> progress;
    int lastLevel = 1;

    void Configure(engine::Fields& f) override;

    // The level as shown (the saved level + 1) and the fill 0..1.
    void UpdateValue(int level, float value);

protected:
    void Start() override;

private:
    void WriteLabel();
};

}  // namespace game
