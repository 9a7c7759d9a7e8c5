#pragma once
// A new piece of furniture of one of the allowed kinds placed in the store.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"
#include "game/catalogue/CatalogueTypes.h"

namespace game {
class Furniture;

class NewFurnitureObjective : public PlayerObjective {
    ENGINE_COMPONENT(NewFurnitureObjective)
public:
    std::vector<StorageType> AlloweFurnitures;
    bool completeIfOwnAny = false;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    bool IsAllowed(StorageType type) const;

private:
    void OnNewFurniturePlaced(Furniture* furniture, bool isNew);
};

}  // namespace game
