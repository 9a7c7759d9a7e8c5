#pragma once
// One shelf of a cupboard: units of one product at a time on the spots of the
// arrangement that product asks for, and the price label that the first unit brings and
// the last one takes away.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "game/interaction/Interactable.h"

namespace engine {
class GameObject;
}

namespace game {

class CookingMachine;
class Cupboard;
class IShelfSelectAnim;
class PriceLabel;
class ProductData;
class ShelfPlacing;
class ShopProduct;
class Vehicle;

class Shelf : public Interactable {
    ENGINE_COMPONENT(Shelf)
public:
    // Raised when the player puts a unit on a shelf.
    static inline engine::Event<Shelf*> OnPlaceProduct;
    // The name of the object put under an occupied spot.
    static constexpr const char* decorationName = "decoration";

    // The spots in use: those of the chosen arrangement.
    std::vector<engine::Ref<engine::GameObject>> productSpots;
    // The first is the default arrangement.
    std::vector<engine::Ref<ShelfPlacing>> ShelfPlacings;
    engine::Ref<engine::GameObject> productPricePosition;
    std::vector<engine::Ref<ShopProduct>> products;
    engine::Ref<PriceLabel> priceLabel;
    bool acceptOnlyCookingShopProduct = false;
    bool useOwnOutline = false;
    engine::Prefab spotDecoration;
    // A component of the content that plays while the shelf is in focus.
    engine::Ref<engine::Component> shelfSelectAnim;

    void Configure(engine::Fields& f) override;
    Shelf* AsShelf() override { return this; }

    game::Cupboard* Cupboard();
    void SetCupboard(game::Cupboard* c) { cupboard = c; }
    const ProductData* CurrentProductType() const { return currentProductType; }
    const ProductData* CurrentProductData() const { return currentProductType; }
    bool HasProducts() const;
    // Units on the shelf at a price customers accept.
    bool HasProductsToBuy() const;
    std::vector<ShopProduct*> Products() const;
    float GetJumpHeight();

    // The first free spot of the product's arrangement (chosen only while the shelf is
    // empty); none when every spot is taken.
    engine::GameObject* GetNextSpot(const ProductData* product);
    // The box asks this before placing: the cupboard must store the unit's kind, and a
    // shelf holding units takes only more of the same product.
    bool CanPlaceProduct(ShopProduct* unit);
    bool CanAddProduct(ShopProduct* unit) const;
    void AddProduct(ShopProduct* unit, engine::GameObject* spot, bool notify, bool save);
    ShopProduct* RemoveLastProduct();
    void RemoveProduct(ShopProduct* unit);
    // Refills the shelf from the save: at most one unit a spot, nothing saved.
    void SpawnInitialProducts(const ProductData* product, int count);

    // The player holds an open box with units in it.
    static bool CheckCanPlaceProducts(InteractionSystem* context);
    // Units here, and hands empty or holding a box of this product with room left.
    bool CheckCanGetProductFromThisShelf(InteractionSystem* context);

    void OnOutlineOn() override;
    void OnOutlineOff() override;
    void FindOutlineImpl() override;
    void OnInteractionAction(InteractionSystem* context) override;
    const ActionData* GetDefaultAction(InteractionSystem* context) override;
    bool SupportsLongClick() override;
    std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context) override;
    bool CanBeInteracted(InteractionSystem* context) override;
    void HandleLongClick() override;
    bool ShouldDisplayLongClickInteractionHint() override;

private:
    void DetermineSpots(const ProductData* product);
    void ShowPrice(const ProductData* pd, bool fromPlayerBox, Vehicle* vehicle);
    // The cooking machine this shelf belongs to, if it is one.
    CookingMachine* Machine();
    // With empty hands a machine that can start or be emptied takes the shelf's tap.
    bool MachineAnswersTap(InteractionSystem* context);
    void ClearIfEmpty();
    void Prune();
    IShelfSelectAnim* SelectAnim() const;

    const ProductData* currentProductType = nullptr;
    engine::Ref<game::Cupboard> cupboard;
};

}  // namespace game
