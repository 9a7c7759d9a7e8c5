#pragma once
// A cupboard that cooks the raw units on its shelves: a tap starts a loaded machine, a
// countdown runs, and a tap on the finished food puts an opened box of the cooked
// product into the player's hands. The run itself is not saved: a reload brings the
// units back raw, and the machine must be started anew.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/store/cooking/CookingMachineWorkingStatusLights.h"
#include "game/store/shelves/Cupboard.h"

namespace engine {
class Collider;
class TextLabel3D;
}  // namespace engine

namespace game {

class CookingMachineInteractionChecker;
class ICookingMachineCookingAnim;
class ProductData;

class CookingMachine : public Cupboard {
    ENGINE_COMPONENT(CookingMachine)
public:
    // Kitchen walls are layer 19: a machine is placed against them.
    static constexpr int KitchenWallLayerMask = 0x80000;
    // The property of a unit's renderers that carries the frozen glow.
    static constexpr const char* EmissionColorProperty = "_EmissionColor";

    static inline engine::Event<> StartedCooking;
    static inline engine::Event<> FinishedCooking;
    static inline engine::Event<> PickedUpCookedProducts;

    float cookingTime = 10;
    // A component of the model that is also an ICookingMachineCookingAnim.
    engine::Ref<engine::Component> cookingAnim;
    bool isRunning = false;
    float runTime = 10;
    std::vector<engine::Ref<engine::Collider>> otherColliders;
    engine::Ref<engine::Collider> furnitureReplaceHelperCollider;
    engine::Ref<game::CookingMachineInteractionChecker> cookingMachineInteractionChecker;
    std::vector<engine::Ref<CookingMachineWorkingStatusLights>> statusLights;
    engine::Ref<engine::TextLabel3D> timerText;

    void Configure(engine::Fields& f) override;

    game::CookingMachineInteractionChecker* CookingMachineInteractionChecker() const {
        return cookingMachineInteractionChecker.get();
    }
    // Units on it, every one raw food, and no run in progress.
    bool CanStartCooking();
    // Units on it, every one cooked, and no run in progress.
    bool CanPickupCookedProducts() const;
    bool IsWhileCooking() const { return isRunning; }
    void StartCooking();
    void EndCooking();
    void PickupCookedProducts();
    void SetAllProductsAsCooked();
    void SetRunning(bool value);
    void UpdateRunTimer();
    // "mm:ss" of the whole seconds left.
    static std::string FormatRunTime(float seconds);
    void UpdateCanBeMovedStatus();
    void SetOthersCollidersEnabled(bool enable);

    // Whether a unit of this product may go onto the machine now: never while it cooks or
    // holds cooked food, never a product that cooks into nothing, and never a second raw
    // product beside the one already on it (its food would come out as the other's).
    bool CanTakeProduct(const ProductData* product) const;
    // A raw product other than this one is already on the machine.
    bool HoldsOtherProduct(const ProductData* product) const;

    // Kitchen walls are what the machine stands against.
    engine::LayerMask GetWallLayerMask() const override { return KitchenWallLayerMask; }
    void AddProducts(int productId, int count, int shelfIndex) override;
    void NotifyChanged(bool forceSave) override;

protected:
    // The tap area and the move handle start as the contents say, whatever the model has.
    void Start() override;
    void Update() override;

private:
    ICookingMachineCookingAnim* CookingAnim() const;
    void SetLamps(CookingMachineWorkingStatusLights::States state);
    // Every unit on the machine, shelves in order, then units in order.
    std::vector<ShopProduct*> Units() const;
    // Puts `count` units of `product` into the world: as many as fit into the opened box
    // in the player's hands when `intoHands`, the rest as boxes at the box spawner.
    static void HandOut(const ProductData* product, int count, bool intoHands);
};

}  // namespace game
