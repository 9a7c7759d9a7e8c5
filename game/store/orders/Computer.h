#pragma once
// The shop's computer: a tap opens the computer store.
#include "game/interaction/Interactable.h"

namespace game {

class Computer : public Interactable {
    ENGINE_COMPONENT(Computer)
public:
    void OnInteractionAction(InteractionSystem* sourceContext) override;
};

}  // namespace game
