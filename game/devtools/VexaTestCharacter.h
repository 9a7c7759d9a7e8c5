#pragma once
// One character of the showcase: plays the animation state it is told to on its animator.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ClipAnimator;
}

namespace game {

class VexaTestCharacter : public engine::Component {
    ENGINE_COMPONENT(VexaTestCharacter)
public:
    engine::Ref<engine::ClipAnimator> characterAnimator;  // its own (or its model's) when not set

    void Configure(engine::Fields& f) override;
    // Cross-fades to the named state over 0.05 of that state's length.
    void ChangeCharacterAnimation(const std::string& stateName);

protected:
    void Start() override;

private:
    engine::ClipAnimator* TakeAnimator();
};

}  // namespace game
