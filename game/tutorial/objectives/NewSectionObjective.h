#pragma once
// A section of the store bought; passed by itself a second after it starts when every
// section is owned already.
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
    static bool AllSectionsOwned();

private:
    void OnNewSectionBought();
};

}  // namespace game
