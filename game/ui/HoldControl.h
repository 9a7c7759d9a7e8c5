#pragma once
// The ring that fills while the player holds a press on an object; it sits on its own
// object, which is active only while a hold runs.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ProgressBar;

class HoldControl : public engine::Component {
    ENGINE_COMPONENT(HoldControl)
public:
    engine::Ref<ProgressBar> progress;

    void Configure(engine::Fields& f) override;

    void StartHold();
    void UpdateVal(float value);
    bool IsVisible() const;
    void EndHold();
};

}  // namespace game
