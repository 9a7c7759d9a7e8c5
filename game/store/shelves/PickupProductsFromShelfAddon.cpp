#include "game/store/shelves/PickupProductsFromShelfAddon.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/catalogue/ProductData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

namespace {
// The template's own name, without its folder: what a copy of it is called.
std::string ModelName(const engine::Prefab& model) {
    const std::string& full = model.name();
    const auto slash = full.find_last_of('/');
    return slash == std::string::npos ? full : full.substr(slash + 1);
}
}  // namespace

bool PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(ShopProduct* unit, InteractionSystem* context) {
    if (!unit) return false;
    if (!context) context = InteractionSystem::Instance();
    GrabbedObject* held = context ? context->GetGrabbedObject() : nullptr;
    if (!held) {
        Shelf* shelf = FindProductShelf(unit);
        const Cupboard* cupboard = shelf ? shelf->Cupboard() : nullptr;
        return !(cupboard && cupboard->IsCookingMachine());
    }
    auto* box = dynamic_cast<Cardbox*>(held);
    if (!box || !box->IsOpened() || !box->prod || !unit->GetProductData()) return false;
    if (box->GetProductsNumber() >= box->prod->AmountInBox()) return false;
    const std::string model = ModelName(unit->GetProductData()->CardboxModel());
    if (model.empty() || box->gameObject()->name().find(model) == std::string::npos) return false;
    return !box->HasProducts() || box->prod == unit->GetProductData();
}

Shelf* PickupProductsFromShelfAddon::FindProductShelf(ShopProduct* unit) {
    Environment* env = Environment::Instance();
    if (!unit || !env || !env->Store) return nullptr;
    for (const auto& cupboard : env->Store->cupboards) {
        if (!cupboard) continue;
        cupboard->InitAllShelves();
        for (const auto& shelf : cupboard->Shelves()) {
            if (!shelf || !shelf->HasProducts()) continue;
            const auto units = shelf->Products();
            if (std::find(units.begin(), units.end(), unit) != units.end()) return shelf.get();
        }
    }
    return nullptr;
}

bool PickupProductsFromShelfAddon::TryPickupProductFromShelf(ShopProduct* unit) {
    Shelf* shelf = FindProductShelf(unit);
    if (!shelf) return false;
    // Only into a box it fits: another product's box would be relabelled with this one.
    if (!CheckCanGetProductFromThisShelf(unit, InteractionSystem::Instance())) return false;
    const ProductData* pd = unit->GetProductData();
    shelf->RemoveProduct(unit);
    InteractionSystem* system = InteractionSystem::Instance();
    if (auto* box = system ? dynamic_cast<Cardbox*>(system->GetGrabbedObject()) : nullptr) {
        box->AddProductInstant(pd);
    } else if (Environment* env = Environment::Instance(); env && pd) {
        if (CardboxGeneral* fresh = env->SpawnCardbox(pd->CardboxModel(), pd, 1)) {
            fresh->Open();
            fresh->Grab(true);
        }
    }
    engine::Destroy(unit->gameObject());
    return true;
}

engine::GameObject* PickupProductsFromShelfAddon::FindFirstFreeSpot(Cardbox* box) {
    if (!box) return nullptr;
    for (const auto& spot : box->spots) {
        if (!spot) continue;
        const bool taken = std::any_of(box->products.begin(), box->products.end(),
                                       [&](const auto& p) { return p && p->MySpot() == spot.get(); });
        if (!taken) return spot.get();
    }
    return nullptr;
}

}  // namespace game
