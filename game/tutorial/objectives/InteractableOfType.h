#pragma once
// Tapping any object of a kind under a parent, collected when the step starts and again
// whenever all of those have gone.
#include <string>

#include "engine/core/Object.h"
#include "game/tutorial/objectives/InteractObjective.h"

namespace game {

class InteractableOfType : public InteractObjective {
    ENGINE_COMPONENT(InteractableOfType)
public:
    engine::Ref<engine::GameObject> Parent;
    // "TypeName" in content; the member cannot take the name, which every component has for its class.
    std::string typeName = "Cardbox";

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    std::string ContentError() const override;

protected:
    bool CollectTargets() override;
};

}  // namespace game
