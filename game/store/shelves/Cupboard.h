#pragma once
// Storage furniture made of shelf groups; its contents go into the save as one record.
#include <vector>

#include "engine/core/Object.h"
#include "game/catalogue/CatalogueTypes.h"
#include "game/store/furniture/Furniture.h"

namespace game {

class ProductData;
class Shelf;
class ShelvesList;
class ShopProduct;

class Cupboard : public Furniture {
    ENGINE_COMPONENT(Cupboard)
public:
    std::vector<engine::Ref<Shelf>> allShelves;
    std::vector<engine::Ref<ShelvesList>> ShelvesParts;
    bool initShelvesParts = false;

    void Configure(engine::Fields& f) override;

    // Every shelf of every part, parts in order; a shelf's place here is its index in the save.
    void InitAllShelves();
    const std::vector<engine::Ref<Shelf>>& Shelves();
    StorageType GetStoredType() const;
    bool IsCookingMachine() const;
    bool HasProducts() const;
    // The parts' lists joined in part order.
    std::vector<const ProductData*> GetAvailableProducts() const;
    std::vector<ShopProduct*> GetAllProducts();
    bool IsNotGrabbed() const { return !grabbed; }
    // Refills shelf `shelfIndex` (its place in Shelves()) from the save.
    void SpawnOnShelv(const ProductData* product, int shelfIndex, int count);
    // A saved shelf entry: an id the catalogue does not know adds nothing, an index past
    // the cupboard's shelves is logged and skipped.
    virtual void AddProducts(int productId, int count, int shelfIndex);
    // The contents changed: forced, written at once; otherwise in the next timed save.
    virtual void NotifyChanged(bool forceSave) { SaveData(forceSave); }
    void SaveData(bool force) override;

protected:
    void Awake() override;
};

}  // namespace game
