/*
 * Decides whether a unit may be taken off its shelf and moves it into a box in the player's hands.
 * TryPickupProductFromShelf first finds the shelf by searching the store's cupboards, then runs
 * the check, and only then changes anything. With empty hands it spawns an opened box that already
 * counts the unit; with a box held it adds the unit to that box.
 */
#include "game/store/shelves/PickupProductsFromShelfAddon.h"

#include <algorithm>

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

bool PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(ShopProduct* unit, InteractionSystem* context) {
    if (!unit) return false;
    if (!context) context = InteractionSystem::Instance();
    GrabbedObject* held = context ? context->GetGrabbedObject() : nullptr;
    if (!held) {
        // A unit found on no shelf passes here, because there is no cooking machine to refuse it;
        // TryPickupProductFromShelf has turned such a unit away before it asks.
        Shelf* shelf = FindProductShelf(unit);
        const Cupboard* cupboard = shelf ? shelf->Cupboard() : nullptr;
        return !(cupboard && cupboard->IsCookingMachine());
    }
    auto* box = dynamic_cast<Cardbox*>(held);
    const ProductData* pd = unit->GetProductData();
    if (!box || !box->IsOpened() || !box->prod || !pd) return false;
    // Both limits count: a box made for 12 units whose model has 10 spots is full at 10, and one
    // with 12 spots for a product of 8 is full at 8.
    if (box->GetProductsNumber() >= box->prod->AmountInBox() || !FindFirstFreeSpot(box)) return false;
    // The template the box was made from, not its object's name: a copy is named by its
    // template's content, which need not match the model's name.
    if (!pd->CardboxModel() || !(box->cardboxModel == pd->CardboxModel())) return false;
    // An empty box may still carry another product's data, so the product has to match only once
    // there are units inside.
    return !box->HasProducts() || box->prod == pd;
}

Shelf* PickupProductsFromShelfAddon::FindProductShelf(ShopProduct* unit) {
    Environment* env = Environment::Instance();
    if (!unit || !env || !env->Store) return nullptr;
    for (const auto& cupboard : env->Store->cupboards) {
        if (!cupboard) continue;
        cupboard->InitAllShelves();
        for (const auto& shelf : cupboard->Shelves()) {
            if (!shelf || !shelf->HasProducts()) continue;
            // Products() returns a fresh list of raw pointers without the empty references, so the
            // unit can be compared by address.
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
    // Read while the unit still exists; both ways of filling a box below need it.
    const ProductData* pd = unit->GetProductData();
    // Taken off the shelf before it is destroyed, since the shelf finds the spot's decoration
    // through the unit's parent.
    shelf->RemoveProduct(unit);
    InteractionSystem* system = InteractionSystem::Instance();
    if (auto* box = system ? dynamic_cast<Cardbox*>(system->GetGrabbedObject()) : nullptr) box->AddProductInstant(pd);
    else SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(pd, 1);
    engine::Destroy(unit->gameObject());
    if (Environment* env = Environment::Instance()) env->SaveCardboxes(false);
    return true;
}

engine::GameObject* PickupProductsFromShelfAddon::FindFirstFreeSpot(Cardbox* box) {
    if (!box) return nullptr;
    for (const auto& spot : box->spots) {
        if (!spot) continue;
        // Spots are matched by the units standing on them and not by their number, so a gap is
        // filled first: with spots 0 and 2 taken, spot 1 is returned.
        const bool taken = std::any_of(box->products.begin(), box->products.end(),
                                       [&](const auto& p) { return p && p->MySpot() == spot.get(); });
        if (!taken) return spot.get();
    }
    return nullptr;
}

Cardbox* PickupProductsFromShelfAddon::SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(ShopProduct* unit,
                                                                                              int count) {
    return unit ? SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(unit->GetProductData(), count) : nullptr;
}

Cardbox* PickupProductsFromShelfAddon::SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(
    const ProductData* product, int count) {
    Environment* env = Environment::Instance();
    if (!env || !product) return nullptr;
    // The cast gives null for a failed spawn as well as for a box of another kind, so one test
    // covers both.
    auto* box = dynamic_cast<Cardbox*>(env->SpawnCardbox(product->CardboxModel(), product, count));
    if (!box) return nullptr;
    box->Open();
    box->Grab(true);
    return box;
}

}  // namespace game
