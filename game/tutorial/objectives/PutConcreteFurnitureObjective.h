#pragma once
// One piece of furniture, named by its product id, set in place.
#include "game/tutorial/PlayerObjective.h"

namespace game {

class Furniture;

class PutConcreteFurnitureObjective : public PlayerObjective {
    ENGINE_COMPONENT(PutConcreteFurnitureObjective)
public:
    int requiredId = 0;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;

private:
    void OnPlace(Furniture* furniture);
};

}  // namespace game
