/*
 * Joins the shelves of all parts into one flat list and routes stock, queries and saving through
 * it. The list is built on first need, from Awake or from whichever call comes earlier, and the
 * place of a shelf in it is the index used by the save. Loading goes from AddProducts, which looks
 * up the product, to SpawnOnShelv, which checks the index and lets the shelf spawn its units.
 */
#include "game/store/shelves/Cupboard.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/catalogue/FurnitureData.h"
#include "game/save/DataSaver.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Cupboard)

void Cupboard::Configure(engine::Fields& f) {
    Furniture::Configure(f);
    f("ShelvesParts", ShelvesParts);
}

void Cupboard::Awake() {
    Furniture::Awake();
    InitAllShelves();
}

void Cupboard::InitAllShelves() {
    // Built once and then kept, so parts added later are not picked up. With parts of 3 and 2
    // shelves, the first shelf of the second part gets index 3. Empty shelf references are kept
    // too, as dropping one would shift the indexes after it.
    if (allShelves.empty())
        for (const auto& part : ShelvesParts)
            if (part)
                for (const auto& shelf : part->Shelves) allShelves.push_back(shelf);
    // The back links have a flag of their own, so they are set even when the list was filled
    // beforehand.
    if (initShelvesParts || ShelvesParts.empty()) return;
    initShelvesParts = true;
    for (const auto& part : ShelvesParts)
        if (part) part->Cupboard = this;
}

const std::vector<engine::Ref<Shelf>>& Cupboard::Shelves() {
    InitAllShelves();
    return allShelves;
}

StorageType Cupboard::GetStoredType() const {
    // Furniture without data counts as a plain shelf.
    return furnitureData ? furnitureData->StorageType() : StorageType::Shelf;
}

bool Cupboard::IsCookingMachine() const { return furnitureData && furnitureData->IsCookingMachine; }

bool Cupboard::HasProducts() const {
    for (const auto& part : ShelvesParts)
        if (part && part->HasProducts()) return true;
    return false;
}

std::vector<const ProductData*> Cupboard::GetAvailableProducts() const {
    std::vector<const ProductData*> out;
    for (const auto& part : ShelvesParts)
        if (part) {
            const auto list = part->GetAvailableProducts();
            out.insert(out.end(), list.begin(), list.end());
        }
    return out;
}

std::vector<ShopProduct*> Cupboard::GetAllProducts() {
    std::vector<ShopProduct*> out;
    for (const auto& shelf : Shelves())
        if (shelf) {
            const auto units = shelf->Products();
            out.insert(out.end(), units.begin(), units.end());
        }
    return out;
}

void Cupboard::SpawnOnShelv(const ProductData* product, int shelfIndex, int count) {
    const auto& shelves = Shelves();
    // An empty reference inside the list is refused the same way as an index out of range.
    if (shelfIndex < 0 || shelfIndex >= static_cast<int>(shelves.size()) || !shelves[static_cast<size_t>(shelfIndex)]) {
        engine::Log::Warning("cupboard {}: no shelf {} for {} saved units; they are left out", gameObject()->name(),
                             shelfIndex, count);
        return;
    }
    shelves[static_cast<size_t>(shelfIndex)]->SpawnInitialProducts(product, count);
}

void Cupboard::AddProducts(int productId, int count, int shelfIndex) {
    InitAllShelves();
    const ProductManager* manager = ProductManager::Instance();
    const ProductData* product = manager ? manager->GetProductData(productId) : nullptr;
    if (!product) return;
    SpawnOnShelv(product, shelfIndex, count);
}

void Cupboard::SaveData(bool force) {
    if (DataSaver* saver = DataSaver::Require()) saver->SaveShelf(this, force);
}

}  // namespace game
