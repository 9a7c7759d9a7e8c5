#include "game/store/furniture/FurnitureManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/store/furniture/Furniture.h"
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

const FurnitureData* FurnitureManager::GetFurnitureByType(StorageType type) const {
    for (const FurnitureData* f : AllFurnitureData)
        if (f && f->StorageType() == type) return f;
    return nullptr;
}

Furniture* FurnitureManager::SpawnFurnitureForPlacement(const FurnitureData* data, const engine::Vec3& position,
                                                        CardboxFurniture* /*box*/) {
    if (!data) return nullptr;
    const engine::Prefab& model = data->ProductModel();
    engine::GameObject* go = model ? gameObject()->scene()->Instantiate(model, position, engine::Quat(1, 0, 0, 0)) : nullptr;
    Furniture* piece = go ? go->GetComponent<Furniture>() : nullptr;
    if (!piece) {
        engine::Log::Error("furniture {}: its model {} makes no piece to place", data->AssetName(), data->ProductModelName());
        if (go) engine::Destroy(go);
        return nullptr;
    }
    piece->furnitureData = data;
    return piece;
}

void FurnitureManager::SpawnFurnitureObjects() {
    if (Environment* env = Environment::Instance(); env && env->Store) env->Store->UpdateNavmesh();
}

}  // namespace game
