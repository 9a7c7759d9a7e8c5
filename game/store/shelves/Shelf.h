#pragma once
// One shelf of a cupboard: units of one product at a time, and the price label that the
// first unit brings and the last one takes away.
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/interaction/Interactable.h"

namespace engine {
class GameObject;
}

namespace game {

class Cupboard;
class PriceLabel;
class ProductData;
class ShopProduct;

class Shelf : public Interactable {
    ENGINE_COMPONENT(Shelf)
public:
    // Raised when the player puts a unit on a shelf.
    static inline engine::Event<Shelf*> OnPlaceProduct;

    engine::Ref<engine::GameObject> productPricePosition;
    std::vector<engine::Ref<ShopProduct>> products;
    engine::Ref<PriceLabel> priceLabel;

    void Configure(engine::Fields& f) override;
    Shelf* AsShelf() override { return this; }
    void OnInteractionAction(InteractionSystem* /*context*/) override {}

    game::Cupboard* Cupboard();
    void SetCupboard(game::Cupboard* c) { cupboard = c; }
    const ProductData* CurrentProductType() const { return currentProductType; }
    bool HasProducts() const;
    // Units on the shelf at a price customers accept.
    bool HasProductsToBuy() const;
    std::vector<ShopProduct*> Products() const;

    void AddProduct(ShopProduct* unit, engine::GameObject* spot, bool notify, bool save);
    ShopProduct* RemoveLastProduct();
    void RemoveProduct(ShopProduct* unit);

private:
    void ShowPrice(const ProductData* pd, bool fromPlayerBox);
    void ClearIfEmpty();
    void Prune();

    const ProductData* currentProductType = nullptr;
    engine::Ref<game::Cupboard> cupboard;
};

}  // namespace game
