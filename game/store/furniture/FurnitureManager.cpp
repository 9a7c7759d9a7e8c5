#include "game/store/furniture/FurnitureManager.h"

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FurnitureManager)

void FurnitureManager::AwakeSingleton() {
    const Catalogue& catalogue = Catalogue::Main();
    if (AllFurnitureData.empty()) AllFurnitureData = catalogue.Furniture();
    if (AllDecorationData.empty()) AllDecorationData = catalogue.Decorations();
}

const FurnitureData* FurnitureManager::GetFurnitureDataById(int id) const {
    for (const FurnitureData* f : AllFurnitureData)
        if (f && f->ProductId() == id) return f;
    for (const FurnitureData* f : AllDecorationData)
        if (f && f->ProductId() == id) return f;
    return nullptr;
}

void FurnitureManager::SpawnFurnitureObjects() {
    if (Environment* env = Environment::Instance(); env && env->Store) env->Store->UpdateNavmesh();
}

}  // namespace game
