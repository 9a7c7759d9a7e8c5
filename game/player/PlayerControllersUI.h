#pragma once
// Shows the group of on-screen controls of the chosen layout: the two sticks, or the one
// stick with the look drag area.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerControllersUI : public engine::Component {
    ENGINE_COMPONENT(PlayerControllersUI)
public:
    engine::Ref<engine::GameObject> _standardControllersGroup;
    engine::Ref<engine::GameObject> _alternativeControllersGroup;

    void Configure(engine::Fields& f) override;
    void OnControllerTypeChanged(bool isAlternativeController);
    void OnPlayerObjectStateChanged(bool isPlayerObjectEnabled);

protected:
    void Awake() override;

private:
    bool shown_ = true;
};

}  // namespace game
