#pragma once
// A decoration set in place.
#include "game/tutorial/PlayerObjective.h"

namespace game {

class Furniture;

class PutDecorationObjective : public PlayerObjective {
    ENGINE_COMPONENT(PutDecorationObjective)
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnPlace(Furniture* furniture);
};

}  // namespace game
