/*
 * Runs a cupboard through loading, cooking and collecting. StartCooking sets isRunning, Update
 * counts runTime down and calls EndCooking at zero, and PickupCookedProducts empties the shelves
 * and hands out boxes of the cooked product. The state lives in isRunning and in the cooked flag
 * of each unit, which CanStartCooking, CanPickupCookedProducts and CanTakeProduct read together.
 * StartCooking and PickupCookedProducts do not test those conditions themselves, so a caller has
 * to ask first. Changes through AddProducts and NotifyChanged end in UpdateCanBeMovedStatus, which
 * pins a loaded machine in place.
 */
#include "game/store/cooking/CookingMachine.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/time/Time.h"
#include "game/catalogue/ProductData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/cooking/CookingMachineInteractionChecker.h"
#include "game/store/cooking/CookingShopProduct.h"
#include "game/store/cooking/ICookingMachineCookingAnim.h"
#include "game/store/premises/Environment.h"
#include "game/store/shelves/PickupProductsFromShelfAddon.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::CookingMachine)

using engine::Log;

void CookingMachine::Configure(engine::Fields& f) {
    Cupboard::Configure(f);
    f("cookingTime", cookingTime)("cookingAnim", cookingAnim)("otherColliders", otherColliders)(
        "furnitureReplaceHelperCollider", furnitureReplaceHelperCollider)(
        "cookingMachineInteractionChecker", cookingMachineInteractionChecker)("statusLights", statusLights)("timerText",
                                                                                                            timerText);
    // Follows the bindings so that it copies the configured cookingTime and not the member's
    // default.
    runTime = cookingTime;
}

// Null when no component is set or when it does not implement the interface, so callers test the
// result.
ICookingMachineCookingAnim* CookingMachine::CookingAnim() const {
    return dynamic_cast<ICookingMachineCookingAnim*>(cookingAnim.get());
}

// Builds a fresh list of non-owning pointers on each call; it does not follow later changes to the
// shelves.
std::vector<ShopProduct*> CookingMachine::Units() const {
    std::vector<ShopProduct*> out;
    for (const auto& shelf : allShelves)
        if (shelf)
            for (ShopProduct* unit : shelf->Products()) out.push_back(unit);
    return out;
}

bool CookingMachine::CanStartCooking() {
    const auto units = Units();
    // Needed beside the all_of below, which is true for an empty list and would let an empty
    // machine start.
    const bool hasProducts = !units.empty();
    const bool allProductsNotCooked = std::all_of(units.begin(), units.end(), [](ShopProduct* u) {
        const auto* food = dynamic_cast<CookingShopProduct*>(u);
        return food && !food->IsCooked();
    });
    const bool isNotRunning = !isRunning;
    Log::Info("CanStartCooking: hasProducts: {}, allProductsNotCooked: {}, isNotRunning: {}", hasProducts,
              allProductsNotCooked, isNotRunning);
    return hasProducts && allProductsNotCooked && isNotRunning;
}

// Not the opposite of CanStartCooking: with one raw and one cooked unit on the shelves both return
// false, as they do for a unit that is not a CookingShopProduct.
bool CookingMachine::CanPickupCookedProducts() const {
    const auto units = Units();
    return !units.empty() && !isRunning && std::all_of(units.begin(), units.end(), [](ShopProduct* u) {
        const auto* food = dynamic_cast<CookingShopProduct*>(u);
        return food && food->IsCooked();
    });
}

// Products are compared by address, so the same product means the same ProductData object. An
// empty machine holds no other product and gives false.
bool CookingMachine::HoldsOtherProduct(const ProductData* product) const {
    const auto units = Units();
    return std::any_of(units.begin(), units.end(),
                       [product](ShopProduct* u) { return u->GetProductData() != product; });
}

bool CookingMachine::CanTakeProduct(const ProductData* product) const {
    if (isRunning || CanPickupCookedProducts()) return false;
    if (!product) return false;
    if (!product->CookingProduct()) {
        Log::Error("cooking machine {}: {} cooks into no product, so it is not taken", gameObject()->name(),
                   product->AssetName());
        return false;
    }
    return !HoldsOtherProduct(product);
}

// Refills the countdown on starting and on stopping alike, so after a run of 10 seconds the
// display goes back to 00:10 rather than staying at 00:00.
void CookingMachine::SetRunning(bool value) {
    isRunning = value;
    runTime = cookingTime;
}

void CookingMachine::SetLamps(CookingMachineWorkingStatusLights::States state) {
    for (const auto& lamp : statusLights)
        if (lamp) lamp->SetState(state);
}

void CookingMachine::StartCooking() {
    SetRunning(true);
    Log::Info("cooking machine start run");
    // Taps stay off for the whole run; EndCooking turns them on again.
    CanInteract = false;
    if (ICookingMachineCookingAnim* anim = CookingAnim()) anim->StartBeginAnim();
    SetLamps(CookingMachineWorkingStatusLights::States::Working);
    // The display starts from the machine's own time, not from what its model was made with.
    UpdateRunTimer();
    if (InteractionSystem* system = InteractionSystem::Instance()) system->ClearToInteract();
    StartedCooking.Raise();
}

void CookingMachine::Start() {
    Cupboard::Start();
    UpdateCanBeMovedStatus();
}

void CookingMachine::Update() {
    Cupboard::Update();
    if (!isRunning) return;
    // With a cookingTime of zero or less this step is skipped and the run ends on the first
    // update.
    if (runTime > 0) {
        runTime -= engine::Time::deltaTime();
        UpdateRunTimer();
    }
    if (runTime <= 0) EndCooking();
}

// Only the flag changes here. The units keep their raw product until PickupCookedProducts looks up
// what it cooks into.
void CookingMachine::SetAllProductsAsCooked() {
    for (ShopProduct* unit : Units())
        if (auto* food = dynamic_cast<CookingShopProduct*>(unit)) food->SetCooked(true);
}

void CookingMachine::EndCooking() {
    SetRunning(false);
    Log::Info("cooking machine end run");
    CanInteract = true;
    SetAllProductsAsCooked();
    if (ICookingMachineCookingAnim* anim = CookingAnim()) anim->StartEndAnim();
    SetLamps(CookingMachineWorkingStatusLights::States::Ready);
    UpdateRunTimer();
    // Cooked food no longer glows like frozen food.
    for (ShopProduct* unit : Units())
        if (dynamic_cast<CookingShopProduct*>(unit))
            for (engine::MeshRenderer* r : unit->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
                r->SetColorProperty(EmissionColorProperty, engine::Color{0, 0, 0, 1});
    // Raised last, so listeners find the run over, the units cooked and the timer refilled.
    FinishedCooking.Raise();
}

std::string CookingMachine::FormatRunTime(float seconds) {
    // Rounds down and clamps: 75.9 gives 01:15, and the slightly negative time left by the last
    // frame gives 00:00.
    const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void CookingMachine::UpdateRunTimer() {
    if (timerText) timerText->SetText(FormatRunTime(runTime));
}

// Here count is what still has to be placed. For 10 units of which the box in the hands takes 6,
// the loop goes on with 4 and spawns boxes until none remain.
void CookingMachine::HandOut(const ProductData* product, int count, bool intoHands) {
    Environment* env = Environment::Instance();
    if (!product || count <= 0 || !env) return;
    if (intoHands)
        if (Cardbox* box =
                PickupProductsFromShelfAddon::SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(product, count))
            count -= box->GetProductsNumber();
    while (count > 0) {
        auto* box = dynamic_cast<Cardbox*>(env->SpawnCardbox(product->CardboxModel(), product, count));
        const int taken = box ? box->GetProductsNumber() : 0;
        // Without this exit a missing box, or one that took nothing, would leave count unchanged
        // and the loop would never end.
        if (taken <= 0) {
            Log::Error("no box of {} takes the {} cooked units left over; they are lost", product->AssetName(), count);
            return;
        }
        count -= taken;
    }
}

void CookingMachine::PickupCookedProducts() {
    // The pairs are gathered before anything is removed, because RemoveProduct changes the shelves
    // being walked.
    std::vector<std::pair<Shelf*, ShopProduct*>> pairs;
    for (const auto& shelf : Shelves())
        if (shelf)
            for (ShopProduct* unit : shelf->Products()) pairs.emplace_back(shelf.get(), unit);
    std::vector<engine::Ref<ShopProduct>> removed;
    for (auto& [shelf, unit] : pairs) {
        removed.emplace_back(unit);
        shelf->RemoveProduct(unit);
    }
    Log::Info("removed products: {}", removed.size());

    // Food is counted per raw product, so units of another product (a save from before the
    // machine refused them) come out as their own food rather than as the first one's.
    std::vector<std::pair<const ProductData*, int>> raw;
    for (const auto& unit : removed) {
        const ProductData* pd = unit ? unit->GetProductData() : nullptr;
        if (!pd) continue;
        // A list searched in order, unlike a map sorted by pointer, keeps the products as they
        // were met on the shelves; the first one is offered to the hands.
        auto it = std::find_if(raw.begin(), raw.end(), [pd](const auto& e) { return e.first == pd; });
        if (it == raw.end()) raw.emplace_back(pd, 1);
        else ++it->second;
    }
    bool intoHands = true;
    for (const auto& [pd, units] : raw) {
        if (const ProductData* cooked = pd->CookingProduct()) {
            // Every raw unit gives at least one cooked unit, whatever the box number says.
            const int per = pd->CookingProductCountMultiply() ? std::max(1, cooked->AmountInBox()) : 1;
            // With the multiply flag and 6 to a box, 5 raw units give 30 cooked ones; without the
            // flag they give 5.
            HandOut(cooked, units * per, intoHands);
        } else {
            Log::Error("cooking machine {}: {} cooks into no product; its {} units go back into a box",
                       gameObject()->name(), pd->AssetName(), units);
            HandOut(pd, units, intoHands);
        }
        // Cleared after the first product, whichever branch it took, so the others go straight to
        // the box spawner.
        intoHands = false;
    }
    // The units are destroyed only now because the counting above reads their product data.
    for (const auto& unit : removed)
        if (unit) engine::Destroy(unit->gameObject());
    // Comes after the handing out, so the new boxes exist when the save is made.
    if (Environment* env = Environment::Instance()) env->SaveCardboxes(false);
    SetLamps(CookingMachineWorkingStatusLights::States::Disabled);
    PickedUpCookedProducts.Raise();
}

void CookingMachine::SetOthersCollidersEnabled(bool enable) {
    for (const auto& c : otherColliders)
        if (c) c->SetEnabled(enable);
}

// Swaps two setups by contents. An empty machine can be moved and has its replace helper collider
// on; a loaded one is blocked from moving and has the interaction checker's collider on instead.
void CookingMachine::UpdateCanBeMovedStatus() {
    const auto units = Units();
    const bool loaded = !units.empty();
    if (furnitureReplaceHelperCollider) furnitureReplaceHelperCollider->SetEnabled(!loaded);
    if (cookingMachineInteractionChecker) cookingMachineInteractionChecker->SetColliderEnable(loaded);
    blockMoving = loaded;
    // Units on the machine are not to be tapped one by one. New units need this too, so it is
    // repeated on every call.
    for (ShopProduct* unit : units) unit->CanInteract = false;
}

void CookingMachine::AddProducts(int productId, int count, int shelfIndex) {
    // The base call goes first, since the status is worked out from the shelves as they are after
    // the change.
    Cupboard::AddProducts(productId, count, shelfIndex);
    UpdateCanBeMovedStatus();
}

void CookingMachine::NotifyChanged(bool forceSave) {
    Cupboard::NotifyChanged(forceSave);
    UpdateCanBeMovedStatus();
}

}  // namespace game
