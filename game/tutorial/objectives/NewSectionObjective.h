#pragma once
// A section of the store bought.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class NewSectionObjective : public PlayerObjective {
    ENGINE_COMPONENT(NewSectionObjective)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnNewSectionBought();
};

}  // namespace game
