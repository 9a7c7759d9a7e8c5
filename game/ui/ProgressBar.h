#pragma once
// A bar or ring drawn by an image's fill amount.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class ProgressBar : public engine::Component {
    ENGINE_COMPONENT(ProgressBar)
public:
    engine::Ref<engine::ui::Image> ImageFill;

    void Configure(engine::Fields& f) override;
    // Callers pass 0..1.
    void UpdateValue(float value);
    float Value() const;

protected:
    void Awake() override;
};

}  // namespace game
