/*
 * Holds the units standing on one shelf and keeps their product, spots, price label and save
 * record in step. The first unit on an empty shelf fixes the product, the spots and the label;
 * when the last one leaves, product and label are cleared. Stock enters through AddProduct, in
 * play or from SpawnInitialProducts, and leaves through RemoveLastProduct or RemoveProduct.
 * References to units can go empty, so methods that count or dereference them prune first. For the
 * player's input, a cooking machine gets the tap before the shelf's own actions are considered.
 */
#include "game/store/shelves/Shelf.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Outline.h"
#include "engine/time/Time.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/boxes/Vehicle.h"
#include "game/store/cooking/CookingMachine.h"
#include "game/store/cooking/CookingMachineInteractionChecker.h"
#include "game/store/cooking/CookingShopProduct.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/IShelfSelectAnim.h"
#include "game/store/shelves/PickupProductsFromShelfAddon.h"
#include "game/store/shelves/PriceLabel.h"
#include "game/store/shelves/ShelfPlacing.h"
#include "game/store/shelves/ShopProduct.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Shelf)

namespace {
// The tutorial step after which a shelf tells the player that a long press moves it.
constexpr int longClickHintAfterStep = 11;
}  // namespace

void Shelf::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("productSpots", productSpots)("ShelfPlacings", ShelfPlacings)("productPricePosition", productPricePosition)(
        "cupboard", cupboard)("acceptOnlyCookingShopProduct", acceptOnlyCookingShopProduct)(
        "useOwnOutline", useOwnOutline)("spotDecoration", spotDecoration)("shelfSelectAnim", shelfSelectAnim);
}

game::Cupboard* Shelf::Cupboard() {
    // Looked up on first use and then kept; it stays null, and is looked up again, while no parent
    // has a cupboard.
    if (!cupboard) cupboard = gameObject()->GetComponentInParent<game::Cupboard>(true);
    return cupboard.get();
}

// Drops references to units destroyed elsewhere. Without it such a unit would still fill a place
// in the count, and code that reads a unit without a test, as GetNextSpot does, would use an empty
// reference.
void Shelf::Prune() {
    std::erase_if(products, [](const engine::Ref<ShopProduct>& p) { return !p; });
}

bool Shelf::HasProducts() const {
    return std::any_of(products.begin(), products.end(), [](const auto& p) { return static_cast<bool>(p); });
}

bool Shelf::HasProductsToBuy() const {
    // Stock without a price the product accepts as available is not offered for sale.
    return HasProducts() && currentProductType && currentProductType->HasAvailablePrice();
}

std::vector<ShopProduct*> Shelf::Products() const {
    std::vector<ShopProduct*> out;
    for (const auto& p : products)
        if (p) out.push_back(p.get());
    return out;
}

float Shelf::GetJumpHeight() {
    const game::Cupboard* c = Cupboard();
    return c && c->furnitureData ? c->furnitureData->ProductJumpHeight() : 0.f;
}

// Rebuilds the spot list from one placing. The first usable placing is the fallback, and the first
// whose type matches the product replaces it. With placings of types A, B and C, a product of type
// C gets the third, while one of type D, or no product at all, gets the first. A shelf without
// placings ends up with no spots.
void Shelf::DetermineSpots(const ProductData* product) {
    productSpots.clear();
    const ShelfPlacing* chosen = nullptr;
    for (const auto& placing : ShelfPlacings)
        if (placing) {
            chosen = placing.get();
            break;
        }
    if (product)
        for (const auto& placing : ShelfPlacings)
            if (placing && placing->PlacingType == product->ShelfPlacingType()) {
                chosen = placing.get();
                break;
            }
    if (!chosen) return;
    for (const auto& spot : chosen->spots)
        if (spot) productSpots.push_back(spot);
}

engine::GameObject* Shelf::GetNextSpot(const ProductData* product) {
    Prune();
    // The placing is chosen anew only while the shelf is empty, because units already standing
    // there belong to the present spots.
    if (products.empty()) DetermineSpots(product);
    if (products.size() >= productSpots.size()) return nullptr;
    // Searches from the front instead of using the count as an index, as units may leave from the
    // middle: with spots 0 and 2 taken, spot 1 comes next.
    for (const auto& spot : productSpots) {
        const bool taken =
            std::any_of(products.begin(), products.end(), [&](const auto& p) { return p->MySpot() == spot.get(); });
        if (!taken) return spot.get();
    }
    return nullptr;
}

bool Shelf::CanPlaceProduct(ShopProduct* unit) {
    if (!unit) return false;
    const ProductData* pd = unit->GetProductData();
    game::Cupboard* c = Cupboard();
    engine::Log::Info("CanPlaceProduct unit: {}", unit->gameObject()->name());
    engine::Log::Info("CanPlaceProduct product: {}", pd ? pd->AssetName() : "none");
    engine::Log::Info("CanPlaceProduct cupboard: {}", c ? c->gameObject()->name() : "none");
    // A cooking machine is a cupboard with a say of its own, so its refusal comes before the
    // general rules on storage type and product.
    if (const auto* machine = dynamic_cast<const CookingMachine*>(c); machine && !machine->CanTakeProduct(pd))
        return false;
    if (!pd || !c || pd->StorageType() != c->GetStoredType()) return false;
    Prune();
    // An empty shelf takes any product of the right storage type; a stocked one takes only more of
    // the same. Whether a spot is free is not asked here but by GetNextSpot.
    if (!currentProductType || products.empty()) return true;
    return pd == currentProductType;
}

bool Shelf::CanAddProduct(ShopProduct* unit) const {
    return unit && (!acceptOnlyCookingShopProduct || dynamic_cast<CookingShopProduct*>(unit));
}

void Shelf::AddProduct(ShopProduct* unit, engine::GameObject* spot, bool notify, bool save) {
    if (!unit) return;
    Prune();
    // Must run before the unit joins the list, as only an empty list marks the first unit.
    if (products.empty()) {
        currentProductType = unit->GetProductData();
        DetermineSpots(currentProductType);
        // The save flag doubles as the sign that the unit comes from the player's box, so a label
        // made while loading keeps its collider as it is.
        ShowPrice(currentProductType, save, unit->GetComponent<Vehicle>());
        if (Vehicle* vehicle = unit->GetComponent<Vehicle>()) vehicle->SetEnabledColliderAndNavmeshObstacle(true);
    }
    products.emplace_back(unit);
    // A spot keeps its decoration when a customer takes the unit, so the refill reuses it.
    if (spotDecoration && spot && !spot->transform()->Find(decorationName)) {
        if (engine::GameObject* deco = scene()->Instantiate(spotDecoration, spot->transform())) {
            deco->transform()->SetLocalPosition(engine::Vec3{0});
            deco->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
            deco->SetName(decorationName);
        }
    }
    // Raised once the unit is in the list, so listeners already see it among the shelf's products.
    if (notify) OnPlaceProduct.Raise(this);
    if (save)
        if (game::Cupboard* c = Cupboard()) c->NotifyChanged(false);
}

void Shelf::ShowPrice(const ProductData* pd, bool fromPlayerBox, Vehicle* vehicle) {
    if (!pd || !pd->NeedPriceLabel()) return;
    Environment* env = Environment::Instance();
    // The label is made once and reused for later units until ClearIfEmpty drops it.
    if (!priceLabel && env) {
        PriceLabel* label = env->CreatePrice();
        if (!label) return;
        engine::Transform* at = productPricePosition ? productPricePosition->transform() : transform();
        // A vehicle carries its own label above it.
        if (vehicle && vehicle->PriceLabelPivot) at = vehicle->PriceLabelPivot->transform();
        label->transform()->SetPosition(at->position());
        label->transform()->SetParent(at, true);
        // Set after parenting, since a local rotation counts from the parent the label ends up
        // with.
        label->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        label->Init(this);
        env->AddPriceLabel(pd, label);
        priceLabel = label;
        // The player's hands are full while placing from a box; labels answer taps only
        // once they are empty again.
        if (fromPlayerBox) label->SetColliderEnabled(false);
    }
    if (!priceLabel) return;
    if (!priceLabel->gameObject()->activeSelf()) priceLabel->gameObject()->SetActive(true);
    // Runs for a reused label too, so a call on a shelf that has one refreshes the price shown.
    priceLabel->UpdatePrice(pd->MyStorePrice());
}

// Hands the last unit to the caller without destroying it and leaves its spot's decoration in
// place. An empty shelf gives null and asks for no save.
ShopProduct* Shelf::RemoveLastProduct() {
    Prune();
    if (products.empty()) return nullptr;
    ShopProduct* last = products.back().get();
    products.pop_back();
    ClearIfEmpty();
    if (game::Cupboard* c = Cupboard()) c->NotifyChanged(false);
    return last;
}

void Shelf::RemoveProduct(ShopProduct* unit) {
    // The decoration is found through the unit's parent, the spot, so callers have to remove a
    // unit before they move or destroy it. The unit itself is left to the caller.
    if (spotDecoration && unit && unit->transform()->parent())
        if (engine::Transform* deco = unit->transform()->parent()->Find(decorationName))
            engine::Destroy(deco->gameObject());
    std::erase_if(products, [unit](const engine::Ref<ShopProduct>& p) { return !p || p.get() == unit; });
    ClearIfEmpty();
    if (game::Cupboard* c = Cupboard()) c->NotifyChanged(false);
}

void Shelf::ClearIfEmpty() {
    if (!products.empty()) return;
    if (priceLabel) {
        // The label is registered under its product, so it has to be removed before
        // currentProductType is cleared below.
        if (Environment* env = Environment::Instance()) env->RemovePriceLabel(currentProductType, priceLabel.get());
        engine::Destroy(priceLabel->gameObject());
    }
    priceLabel = nullptr;
    currentProductType = nullptr;
}

void Shelf::SpawnInitialProducts(const ProductData* product, int count) {
    // Chosen before the loop because its length is limited by the spots: 8 saved units for 6 spots
    // place 6 and log a warning.
    DetermineSpots(product);
    ProductManager* manager = ProductManager::Instance();
    if (!product || !manager) return;
    const int spots = static_cast<int>(productSpots.size());
    if (count > spots)
        engine::Log::Warning("shelf {}: {} units of {} saved for {} spots; the rest are left out", gameObject()->name(),
                             count, product->AssetName(), spots);
    for (int i = 0; i < count && i < spots; ++i) {
        engine::GameObject* spot = productSpots[static_cast<size_t>(i)].get();
        ShopProduct* unit = manager->SpawnProduct(product);
        if (!unit) return;
        // Placed on its spot before it is added, in the order the saved stock fills the spots,
        // from the first on.
        unit->PlaceOnSpot(spot, ShopProduct::Location::OnShelf, 0, true, true);
        // Neither notified nor saved: this stock comes from the save, and writing it back while
        // loading would record a half-filled shelf.
        AddProduct(unit, spot, false, false);
    }
}

// ---- interaction

bool Shelf::CheckCanPlaceProducts(InteractionSystem* context) {
    // Looks only at the box in hand; whether its product suits this shelf is left to
    // CanPlaceProduct.
    if (!context) return false;
    auto* box = dynamic_cast<Cardbox*>(context->GetGrabbedObject());
    return box && box->IsOpened() && box->HasProducts();
}

// Empty hands may take from any stocked shelf as far as this check goes. A held box must be of the
// first unit's product, which stands for the whole shelf, and must have room.
bool Shelf::CheckCanGetProductFromThisShelf(InteractionSystem* context) {
    Prune();
    if (products.empty()) return false;
    GrabbedObject* held = context ? context->GetGrabbedObject() : nullptr;
    if (!held) return true;
    auto* box = dynamic_cast<Cardbox*>(held);
    const ProductData* first = products.front()->GetProductData();
    if (!box || !box->prod || box->prod != first) return false;
    // A box with units up to its count may still lack a spot (a model with fewer spots).
    return box->GetProductsNumber() < box->prod->AmountInBox() && PickupProductsFromShelfAddon::FindFirstFreeSpot(box);
}

// The field can hold any component; one that is not a select animation gives null, and the two
// outline hooks then do nothing.
IShelfSelectAnim* Shelf::SelectAnim() const { return dynamic_cast<IShelfSelectAnim*>(shelfSelectAnim.get()); }

void Shelf::OnOutlineOn() {
    if (IShelfSelectAnim* anim = SelectAnim()) anim->PlayForward();
}

void Shelf::OnOutlineOff() {
    if (IShelfSelectAnim* anim = SelectAnim()) anim->PlayBack();
}

void Shelf::FindOutlineImpl() {
    // The base class's search is used unless the shelf is set to take the outline on its own
    // object.
    if (!useOwnOutline) {
        Interactable::FindOutlineImpl();
        return;
    }
    outline = GetComponent<engine::Outline>();
}

CookingMachine* Shelf::Machine() { return dynamic_cast<CookingMachine*>(Cupboard()); }

// True only with empty hands, a machine that has its interaction checker, and something to start
// or to pick up. Callers rely on this and use the machine and its checker without testing them
// again.
bool Shelf::MachineAnswersTap(InteractionSystem* context) {
    CookingMachine* machine = Machine();
    return machine && context && !context->GetGrabbedObject() && machine->CookingMachineInteractionChecker() &&
           (machine->CanStartCooking() || machine->CanPickupCookedProducts());
}

void Shelf::OnInteractionAction(InteractionSystem* context) {
    if (MachineAnswersTap(context)) {
        Machine()->CookingMachineInteractionChecker()->OnInteractionActionPublic(context);
        return;
    }
    engine::Log::Info("Checking LONG CLICK {}", engine::Time::time());
    // A tap the machine does not answer may be the start of a long press, which moves the
    // cupboard.
    StartLongClickCheck();
}

const ActionData* Shelf::GetDefaultAction(InteractionSystem* context) {
    if (!context) return nullptr;
    if (MachineAnswersTap(context)) return Machine()->CookingMachineInteractionChecker()->GetDefaultAction(context);
    // Comes after the tap test, so a machine at work shows no action, not even the one for moving
    // it.
    if (const CookingMachine* machine = Machine(); machine && machine->IsWhileCooking()) return nullptr;
    // With an open, filled box in hand the shelf offers its default action; otherwise it offers
    // the move.
    return context->GetAction(CheckCanPlaceProducts(context) ? defaultAction : ActionType::MOVE);
}

bool Shelf::SupportsLongClick() {
    const game::Cupboard* c = Cupboard();
    const InteractionSystem* system = InteractionSystem::Instance();
    // Moving needs empty hands as well as a cupboard that is not blocked.
    return c && !c->blockMoving && !(system && system->GetGrabbedObject());
}

std::vector<const ActionData*> Shelf::GetAvailableActions(InteractionSystem* context) {
    if (!context || !CheckCanGetProductFromThisShelf(context)) return {};
    return {context->GetAction(ActionType::PICK_UP_FROM_SHELF)};
}

bool Shelf::CanBeInteracted(InteractionSystem* context) {
    if (MachineAnswersTap(context)) return true;
    // Same order as in GetDefaultAction, so that the action shown and the answer given here agree
    // for a machine.
    if (const CookingMachine* machine = Machine(); machine && machine->IsWhileCooking()) return false;
    const bool can = CheckCanPlaceProducts(context);
    engine::Log::Info("SHELF CAN BE INTERACTED: {}", can);
    return can;
}

void Shelf::HandleLongClick() {
    engine::Log::Info("HANDLING LONG CLICK {}", engine::Time::time());
    // The whole cupboard is handed over, as a single shelf cannot be moved.
    if (InteractionSystem* system = InteractionSystem::Instance()) system->HandleLongClicked(Cupboard());
}

bool Shelf::ShouldDisplayLongClickInteractionHint() {
    DataSaver* saver = DataSaver::Instance();
    // The comparison is strict: the hint is off at step 11 and on from step 12. Without a saver it
    // stays off.
    return saver && saver->GetTutorialStep() > longClickHintAfterStep;
}

}  // namespace game
