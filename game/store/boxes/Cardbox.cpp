/*
 * Keeps a box's units in `products` from spawning until they go to a shelf. Init fills the spots
 * with hidden units, Open shows them, and Close hides them after a delay that a new Open cancels.
 * GetCanPlaceInfo explains a shelf's refusal, while PlaceItem hands the first unit to the shelf
 * and then saves the boxes. AddProductInstant goes the other way and puts one new unit into a free
 * spot. Entries of the list can be empty references, so they are tested or cleared out before use.
 */
#include "game/store/boxes/Cardbox.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/sound/SoundEngine.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/furniture/FixedReferencedPosition.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/shelves/PickupProductsFromShelfAddon.h"
#include "game/store/shelves/ShopProduct.h"
#include "game/text/LocalizationManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Cardbox)

void Cardbox::Configure(engine::Fields& f) {
    CardboxGeneral::Configure(f);
    f("productUseSpotRotation", productUseSpotRotation);
}

namespace {
// Gives null without a product manager, and callers then stop: Init keeps the units made so far,
// AddProductInstant adds none.
ShopProduct* SpawnUnit(const ProductData* pd) {
    ProductManager* manager = ProductManager::Instance();
    if (!manager) {
        engine::Log::Error("no product manager: a box of {} stays empty", pd ? pd->AssetName() : "nothing");
        return nullptr;
    }
    return manager->SpawnProduct(pd);
}

void PutInto(ShopProduct* unit, engine::GameObject* spot, const engine::Quat& rotation) {
    engine::Transform* t = unit->transform();
    t->SetPosition(spot->transform()->position());
    t->SetParent(spot->transform(), true);
    t->SetRotation(rotation);
    unit->SetLocation(ShopProduct::Location::InCardbox);
    unit->SetSpot(spot);
}
}  // namespace

void Cardbox::Init(const GeneralProduct* pr, int number) {
    prod = dynamic_cast<const ProductData*>(pr);
    products.clear();
    if (!prod) {
        engine::Log::Error("box {} holds no goods: its product is not a product", gameObject()->name());
        return;
    }
    // With 6 spots a number of 8 gives 6 units. A missing spot uses up its turn, so asking for 4
    // with one gap among the first 4 spots gives 3.
    for (int i = 0; i < number && i < GetSpotsNumber(); ++i) {
        engine::GameObject* spot = spots[static_cast<size_t>(i)].get();
        if (!spot) continue;
        ShopProduct* unit = SpawnUnit(prod);
        if (!unit) return;
        // Units share the first spot's rotation unless `productUseSpotRotation` is set; if the
        // first spot is missing, each takes its own spot's.
        const engine::GameObject* turn = productUseSpotRotation || !spots[0] ? spot : spots[0].get();
        PutInto(unit, spot, turn->transform()->rotation());
        unit->gameObject()->SetActive(false);
        products.emplace_back(unit);
    }
}

const GeneralProduct* Cardbox::GetProductData() const { return prod; }

// Skips empty references, so the number can be lower than the list's size, and HasProducts follows
// it.
int Cardbox::GetProductsNumber() const {
    int n = 0;
    for (const auto& p : products)
        if (p) ++n;
    return n;
}

bool Cardbox::CanMoveToWarehouse() const { return HasProducts() && !IsCarried(); }

void Cardbox::Open() {
    CardboxGeneral::Open();
    // A hide still waiting from a Close less than half a second ago would otherwise blank the
    // units of the open box.
    if (openCloseRoutine) StopCoroutine(openCloseRoutine);
    openCloseRoutine = 0;
    ShowUnits(true);
}

void Cardbox::Close() {
    CardboxGeneral::Close();
    // Restarting makes the delay count from the latest Close and keeps at most one hide pending.
    if (openCloseRoutine) StopCoroutine(openCloseRoutine);
    openCloseRoutine = StartCoroutine(ScheduledHideUnits());
}

engine::Routine Cardbox::ScheduledHideUnits() {
    co_await engine::Wait{hideUnitsDelay};
    // Cleared so that Open and Close don't try to stop a routine that has already done its wait.
    openCloseRoutine = 0;
    ShowUnits(false);
}

void Cardbox::ShowUnits(bool visible) {
    for (const auto& p : products)
        if (p) p->gameObject()->SetActive(visible);
}

ShopProduct* Cardbox::FirstUnit() const {
    for (const auto& p : products)
        if (p) return p.get();
    return nullptr;
}

std::optional<std::string> Cardbox::GetInfo(InteractionSystem*) {
    const ShopProduct* first = FirstUnit();
    // An empty box gets the trash hint even while closed, so the lid is tested second.
    if (!first) return LocalizationManager::GetLocalizedString("HINT_THROW_THE_BOX_TO_TRASH");
    if (closed) return LocalizationManager::GetLocalizedString("HINT_OPEN_THE_BOX");
    const ProductData* pd = first->GetProductData();
    return pd ? pd->GetDestinationLabel() : std::string();
}

std::vector<const ActionData*> Cardbox::GetAvailableActions(InteractionSystem* context) {
    std::vector<const ActionData*> list = CardboxGeneral::GetAvailableActions(context);
    if (context && IsOpened() && HasProducts() && context->CurrentShelf)
        list.insert(list.begin(), context->GetAction(ActionType::PLACE));
    return list;
}

std::optional<std::string> Cardbox::GetCanPlaceInfo(Shelf* shelf) {
    ShopProduct* first = FirstUnit();
    if (!first) return LocalizationManager::GetLocalizedString("HINT_NO_MORE_PRODUCTS");
    const std::string refusal = TutorialManager::WrongColorPrefix;
    // A full shelf, or none, is answered before the WRONG sound below, so this refusal plays
    // nothing here.
    if (!shelf || !shelf->GetNextSpot(first->GetProductData()))
        return refusal + LocalizationManager::GetLocalizedString("HINT_NO_MORE_SPACE");
    if (shelf->CanPlaceProduct(first)) return std::nullopt;
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::WRONG);
    Cupboard* cupboard = shelf->Cupboard();
    if (const auto* machine = dynamic_cast<const CookingMachine*>(cupboard);
        machine && machine->furnitureData && machine->furnitureData->IsCookingMachine) {
        if (machine->isRunning)
            return refusal + LocalizationManager::GetLocalizedString("HINT_THIS_COOKING_MACHINE_IS_WORKING");
        if (machine->CanPickupCookedProducts())
            return refusal + LocalizationManager::GetLocalizedString("HINT_THIS_COOKING_HAS_COOKED_PRODUCTS");
        // Another shelf of the machine may be empty, yet the machine already cooks another
        // product: naming the machine as the place to go would send the player in a circle.
        if (machine->HoldsOtherProduct(first->GetProductData()))
            return refusal + LocalizationManager::GetLocalizedString("HINT_MUST_BE_SAME");
    }
    // An empty shelf that still refuses is taken as the wrong kind of storage, so the hint names
    // the furniture for the product's storage type, or the type itself if no such furniture is
    // found. A shelf with goods falls to the last hint.
    if (!shelf->HasProducts()) {
        const ProductData* pd = first->GetProductData();
        const StorageType type = pd ? pd->StorageType() : StorageType::Shelf;
        const FurnitureManager* furniture = FurnitureManager::Instance();
        const FurnitureData* holder = furniture ? furniture->GetFurnitureByType(type) : nullptr;
        const std::string where =
            holder ? LocalizationManager::GetLocalizedString(holder->GetName()) : std::string(ToString(type));
        return refusal + LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", where);
    }
    return refusal + LocalizationManager::GetLocalizedString("HINT_MUST_BE_SAME");
}

float Cardbox::PlaceJumpHeight(float boxHeight, float shelfJumpHeight) {
    return std::max(0.f, (1.2f - boxHeight) * 0.5f) + shelfJumpHeight;
}

void Cardbox::AddProductInstant(const ProductData* shopProductProductData) {
    prod = shopProductProductData;
    engine::GameObject* spot = PickupProductsFromShelfAddon::FindFirstFreeSpot(this);
    // Tested before spawning, so no unit is created without a place for it. The first spot has to
    // exist because its rotation is used.
    if (!spot || spots.empty() || !spots[0]) return;
    ShopProduct* unit = SpawnUnit(prod);
    if (!unit) return;
    PutInto(unit, spot, spots[0]->transform()->rotation());
    products.emplace_back(unit);
    InteractionSystem* system = InteractionSystem::Instance();
    if (system && system->changeGrabbedObjectLayer && system->GetGrabbedObject() == this)
        for (engine::MeshRenderer* r : unit->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            system->AddGrabbedObjectChangedLayer(r->gameObject());
}

void Cardbox::RemoveFollower(ShopProduct* unit) {
    if (auto* follower = unit ? unit->GetComponent<FixedReferencedPosition>() : nullptr) {
        // Gone this frame already: the unit on its way to the spot must not be pulled back.
        follower->SetEnabled(false);
        engine::Destroy(follower);
    }
}

void Cardbox::PlaceItem(Shelf* shelf) {
    // Empty references go first, so front() is a live unit and the erase at the end removes that
    // same one.
    std::erase_if(products, [](const engine::Ref<ShopProduct>& p) { return !p; });
    if (!shelf || products.empty()) return;
    ShopProduct* unit = products.front().get();
    engine::GameObject* spot = shelf->GetNextSpot(unit->GetProductData());
    if (!spot || !shelf->CanAddProduct(unit)) return;
    shelf->AddProduct(unit, spot, true, true);
    InteractionSystem* system = InteractionSystem::Instance();
    if (system && system->changeGrabbedObjectLayer)
        if (engine::Collider* collider = unit->Collider()) {
            auto& changed = system->grabbedObjectChangedLayer;
            engine::GameObject* colliderObject = collider->gameObject();
            const auto it = std::find(changed.begin(), changed.end(), engine::Ref<engine::GameObject>(colliderObject));
            const int layer = engine::Layers::NameToLayer("interactable");
            // Layers are restored just for a collider object found in the list, and only if the
            // layer lookup gave a valid number. Each object leaves the list as its layer is set,
            // so the list keeps only what is still changed.
            if (it != changed.end() && layer >= 0) {
                changed.erase(it);
                unit->gameObject()->SetLayer(layer);
                colliderObject->SetLayer(layer);
                for (engine::MeshRenderer* r : colliderObject->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                    // Searched anew for each renderer, since the erase before it can invalidate
                    // iterators.
                    const auto found =
                        std::find(changed.begin(), changed.end(), engine::Ref<engine::GameObject>(r->gameObject()));
                    if (found == changed.end()) continue;
                    changed.erase(found);
                    r->gameObject()->SetLayer(layer);
                }
            }
        }
    unit->PlaceOnSpot(spot, ShopProduct::Location::OnShelf,
                      PlaceJumpHeight(transform()->position().y, shelf->GetJumpHeight()), false, true);
    RemoveFollower(unit);
    // A unit on a cooking machine stays untappable, though it now rests on a shelf.
    if (auto* machine = dynamic_cast<CookingMachine*>(shelf->Cupboard())) machine->UpdateCanBeMovedStatus();
    // Listeners run while the unit is still in `products`, so a count taken from the box there
    // includes it.
    if (GameManager::OnPlaceProductOnCupboard) GameManager::OnPlaceProductOnCupboard.Raise(shelf->Cupboard(), unit);
    products.erase(products.begin());
    // Saved after the erase, so the stored box no longer lists the unit that went to the shelf.
    if (Environment* env = Environment::Instance()) env->SaveCardboxes(false);
}

}  // namespace game
