/*
 * Copies scene templates, keeps the price labels of each product, dims the lights with the time of
 * day, and spawns, saves and loads the product boxes. Start subscribes to the clock, furniture and
 * grab events, which then drive the lights, the colliders of the labels and the box saves. Boxes
 * come out through CardboxSpawner and stay below it while on the floor, and GetAllCardboxes relies
 * on that to find them for a save. Loading turns each record back into a box and steps the physics
 * by hand until the set number of steps is done.
 */
#include "game/store/premises/Environment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/flow/GameTimeManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/ObjectSpawner.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/PriceLabel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Environment)

using engine::Log;

namespace {
std::shared_ptr<engine::Material> ReadMaterial(engine::Fields& f, const char* name) {
    // Null means the field is absent, and Configure then keeps the material it already has.
    if (!f.Has(name)) return nullptr;
    auto m = std::make_shared<engine::Material>();
    f(name, *m);
    return m;
}

const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::StoreProduct: return "StoreProduct";
        case ProductType::Furniture: return "Furniture";
    }
    return "Unknown";
}

// Steps the physics by hand for as long as it lives, and gives it back its own clock
// however the scope ends.
class ManualPhysics {
public:
    explicit ManualPhysics(engine::PhysicsWorld& world) : world_(world) { world_.SetAutoSimulation(false); }
    // Automatic stepping is switched on whatever it was before, so two of these must not overlap
    // on one world.
    ~ManualPhysics() { world_.SetAutoSimulation(true); }
    ManualPhysics(const ManualPhysics&) = delete;
    ManualPhysics& operator=(const ManualPhysics&) = delete;

private:
    engine::PhysicsWorld& world_;
};
}  // namespace

void Environment::Configure(engine::Fields& f) {
    f("CardboxSpawner", CardboxSpawner)("PriceTemplate", PriceTemplate)("CashTemplate", CashTemplate)(
        "CardTemplates", CardTemplates)("GymBandTemplates", GymBandTemplates)("InfoTemplate", InfoTemplate)(
        "MainLight", MainLight)("SecondLight", SecondLight)("PickedVehicleEffect", PickedVehicleEffect)(
        "DollarSignModel", DollarSignModel)("WarningSignModel", WarningSignModel)("ClientCloudModel", ClientCloudModel)(
        "ClientWaitForJobCompleteTimerModel", ClientWaitForJobCompleteTimerModel)("dayLightTemp", dayLightTemp)(
        "nightLightTemp", nightLightTemp)("dayLightIntense", dayLightIntense)("secondLightIntense", secondLightIntense)(
        "Store", Store);
    if (auto m = ReadMaterial(f, "PlacingFurnitureMaterial")) PlacingFurnitureMaterial = m;
    if (auto m = ReadMaterial(f, "PlacingFailFurnitureMaterial")) PlacingFailFurnitureMaterial = m;
    // The temperature starts at its daytime value, after the fields are read, and holds until
    // UpdateToTime first changes it.
    mainLightTemperature = dayLightTemp;
}

void Environment::Start() {
    // The light's own colour is kept once, before any tint. UpdateToTime writes its product with
    // the tint back into the light, so taking the colour from there each time would multiply one
    // tint onto the next.
    if (MainLight) mainLightFilter_ = MainLight->color;
    if (GameTimeManager* clock = GameTimeManager::Instance())
        clock->OnDayTimeChanged.Add(this, &Environment::UpdateToTime);
    if (FurnitureManager* furniture = FurnitureManager::Instance())
        furniture->OnNewFurniturePlaced.Add(this, &Environment::OnNewFurniturePlaced);
    if (InteractionSystem* system = InteractionSystem::Instance()) {
        system->OnObjectGrabbed.Add(this, &Environment::OnGrabbedGet);
        system->OnGrabbedThrowed.Add(this, &Environment::OnGrabbedLeft);
    }
}

// ---- templates ----------------------------------------------------------------------------------

engine::GameObject* Environment::Copy(const engine::Prefab& objectTemplate) {
    // The result can be null, so the callers here test it before using it or pass the null on.
    return gameObject()->scene()->Instantiate(objectTemplate);
}

engine::GameObject* Environment::CreateInfo(const engine::Vec3& pos) {
    engine::GameObject* info = Copy(InfoTemplate);
    if (info) info->transform()->SetPositionAndRotation(pos, engine::Quat(1, 0, 0, 0));
    return info;
}

engine::GameObject* Environment::CreateCash() { return Copy(CashTemplate); }

engine::GameObject* Environment::CreateCard() {
    // An empty list is caught first because there would be no valid index to draw.
    if (CardTemplates.empty()) return nullptr;
    return Copy(CardTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(CardTemplates.size())))]);
}

engine::GameObject* Environment::CreateGymBand() {
    if (GymBandTemplates.empty()) return nullptr;
    return Copy(
        GymBandTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(GymBandTemplates.size())))]);
}

PriceLabel* Environment::CreatePrice() {
    engine::GameObject* copy = Copy(PriceTemplate);
    PriceLabel* label = copy ? copy->GetComponent<PriceLabel>() : nullptr;
    if (copy && !label) {
        Log::Error("price template {} has no price label", PriceTemplate.name());
        // A copy with no label is of no use to the caller, who gets null, so it is removed from
        // the scene.
        engine::Destroy(copy);
    }
    return label;
}

// ---- price labels -------------------------------------------------------------------------------

void Environment::AddPriceLabel(const ProductData* pd, PriceLabel* pl) {
    if (!pd || !pl) return;
    // The first label of a product creates its list. The entries are references that are tested
    // before use, because a label can be destroyed without being removed here.
    priceLabels[pd].emplace_back(pl);
}

void Environment::RemovePriceLabel(const ProductData* pd, PriceLabel* pl) {
    const auto it = priceLabels.find(pd);
    if (it == priceLabels.end() || !pl) return;
    // References to labels that are already gone are swept out in the same pass, but only from
    // this product's list.
    std::erase_if(it->second, [pl](const engine::Ref<PriceLabel>& l) { return !l || l.get() == pl; });
}

void Environment::UpdatePrices(const ProductData* pd, float val) {
    const auto it = priceLabels.find(pd);
    if (it == priceLabels.end()) return;
    for (const auto& label : it->second)
        if (label) label->UpdatePrice(val);
}

void Environment::TurnPriceColliders(bool flag) {
    for (const auto& [pd, labels] : priceLabels)
        for (const auto& label : labels)
            if (label) label->SetColliderEnabled(flag);
}

// The colliders of the labels of all products stay off from a grab until OnGrabbedLeft turns them
// on again.
void Environment::OnGrabbedGet(GrabbedObject*) { TurnPriceColliders(false); }

void Environment::OnGrabbedLeft(GrabbedObject* obj) {
    // A released box lies on the floor again: it belongs to the spawner, so the box save
    // finds it.
    if (obj && obj->AsCardbox() && CardboxSpawner && obj->transform()->parent() != CardboxSpawner->transform())
        obj->transform()->SetParent(CardboxSpawner->transform(), true);
    // Runs for every release, box or not, or the labels would stay without colliders after other
    // objects are put down.
    TurnPriceColliders(true);
}

// ---- the store ----------------------------------------------------------------------------------

bool Environment::IsMarketaOpen() const { return Store && Store->opened; }

void Environment::SetMarketaOpen(bool flag) {
    if (Store) Store->SetOpen(flag);
}

bool Environment::AreMoreProductsToCheckout() const {
    if (!Store) return false;
    // One full shelf part is enough for true; the checkout queues are looked at only when there is
    // none.
    const size_t full = Store->GetFullCupboardParts().size();
    Log::Info("full shelves {}", full);
    if (full > 0) return true;
    for (const auto& checkout : Store->checkouts)
        if (checkout && checkout->GetQueueLength() > 0) return true;
    return false;
}

void Environment::OnNewFurniturePlaced(Furniture* furniture, bool) {
    if (Store) {
        Store->AddNewFurnitureIfNeeded(furniture);
        Store->UpdateNavmesh();
    }
    // The boxes are written even when there is no store to add the furniture to.
    SaveCardboxes(false);
}

// ---- lights -------------------------------------------------------------------------------------

void Environment::UpdateToTime(float dayFactor) {
    // The difference is taken from the last factor applied, not from the last call, so many small
    // steps add up until they pass 0.01 and the lights follow a slow clock.
    if (std::fabs(dayFactor - floatLastTime) <= 0.01f) return;
    floatLastTime = dayFactor;
    // The lights hold their full day values up to a factor of 0.5 and fade over the second half.
    // At 0.75, t is 0.5: the temperature is midway between day and night and both lights are at
    // half intensity. At 1 both are dark.
    const float t = std::clamp((dayFactor - 0.5f) * 2.f, 0.f, 1.f);
    mainLightTemperature = dayLightTemp + t * (nightLightTemp - dayLightTemp);
    if (MainLight) {
        const engine::Color tint = ColorOfTemperature(mainLightTemperature);
        MainLight->color = {mainLightFilter_.r * tint.r, mainLightFilter_.g * tint.g, mainLightFilter_.b * tint.b,
                            mainLightFilter_.a};
        MainLight->intensity = dayLightIntense * (1.f - t);
    }
    if (SecondLight) SecondLight->intensity = secondLightIntense * (1.f - t);
}

engine::Color Environment::ColorOfTemperature(float kelvin) {
    // Works in hundreds of kelvin. The lower clamp keeps t at 10 or more, so the logarithm for
    // green is defined; the branches below likewise keep the bases of the powers and the other
    // logarithm above zero.
    const double t = std::clamp(static_cast<double>(kelvin), 1000.0, 40000.0) / 100.0;
    const double r = t <= 66 ? 255.0 : 329.698727446 * std::pow(t - 60, -0.1332047592);
    const double g =
        t <= 66 ? 99.4708025861 * std::log(t) - 161.1195681661 : 288.1221695283 * std::pow(t - 60, -0.0755148492);
    const double b = t >= 66 ? 255.0 : (t <= 19 ? 0.0 : 138.5177312231 * std::log(t - 10) - 305.0447927307);
    // The formulas can overshoot a channel's range. At 6600 K green comes to about 255.6 and is
    // clamped to 255, so with red and blue at 255 the result is pure white.
    const auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 255.0) / 255.0); };
    return {unit(r), unit(g), unit(b), 1.f};
}

// ---- boxes --------------------------------------------------------------------------------------

CardboxGeneral* Environment::InitSpawned(engine::GameObject* copy, const engine::Prefab& cardboxTemplate,
                                         const GeneralProduct* prod, int num) {
    // A spawn that gave nothing ends here without a log; only a copy that lacks the box component
    // is reported and destroyed.
    if (!copy) return nullptr;
    auto* box = copy->GetComponent<CardboxGeneral>();
    if (!box) {
        Log::Error("box template {} has no box", cardboxTemplate.name());
        engine::Destroy(copy);
        return nullptr;
    }
    box->cardboxModel = cardboxTemplate;
    box->Init(prod, num);
    return box;
}

CardboxGeneral* Environment::SpawnCardbox(const engine::Prefab& cardboxTemplate, const GeneralProduct* prod, int num) {
    if (!CardboxSpawner) {
        Log::Error("no box spawner: a box of {} cannot come out", cardboxTemplate.name());
        return nullptr;
    }
    return InitSpawned(CardboxSpawner->SpawnObject(cardboxTemplate), cardboxTemplate, prod, num);
}

CardboxGeneral* Environment::SpawnCardbox(const engine::Prefab& cardboxTemplate, const GeneralProduct* prod, int num,
                                          const engine::GameObject* point) {
    // With no point given the box comes out where the spawner itself puts it.
    if (!point) return SpawnCardbox(cardboxTemplate, prod, num);
    if (!CardboxSpawner) {
        Log::Error("no box spawner: a box of {} cannot come out", cardboxTemplate.name());
        return nullptr;
    }
    return InitSpawned(CardboxSpawner->SpawnObject(cardboxTemplate, point->transform()->position()), cardboxTemplate,
                       prod, num);
}

CardboxGeneral* Environment::SpawnSingleCardbox(const GeneralProduct* pd) {
    if (!pd) return nullptr;
    // Makes one full box, with the product's own box model and units per box. The delivery queue
    // calls this once for each box ordered.
    return SpawnCardbox(pd->CardboxModel(), pd, pd->AmountInBox());
}

namespace {
// The floor boxes below `parent`, in hierarchy order. A box's own objects (its units, its
// flaps) hold no floor box, so the walk does not go into them: with a thousand boxes on
// the floor that is the difference between a thousand objects and tens of thousands.
void CollectFloorBoxes(const engine::Transform& parent, std::vector<CardboxGeneral*>& boxes) {
    for (engine::Transform* child : parent.children()) {
        const engine::GameObject* go = child->gameObject();
        // An inactive object is skipped with everything below it, so boxes under a switched-off
        // parent are not saved.
        if (!go->activeSelf()) continue;
        if (CardboxGeneral* box = go->GetComponent<CardboxGeneral>()) {
            // A box that is leaving the floor is left out, and the walk does not go into it
            // either.
            if (!box->IsLeavingFloor()) boxes.push_back(box);
            continue;
        }
        CollectFloorBoxes(*child, boxes);
    }
}
}  // namespace

std::vector<CardboxGeneral*> Environment::GetAllCardboxes() const {
    std::vector<CardboxGeneral*> boxes;
    if (CardboxSpawner && CardboxSpawner->gameObject()->activeInHierarchy())
        CollectFloorBoxes(*CardboxSpawner->transform(), boxes);
    const InteractionSystem* system = InteractionSystem::Instance();
    CardboxGeneral* carried = system ? system->GetGrabbedCardbox() : nullptr;
    // The carried box may hang under another parent, where the walk above does not reach it, and
    // would be lost from the save. The search keeps it from being listed twice when it is still
    // below the spawner.
    if (carried && !carried->IsLeavingFloor() && std::find(boxes.begin(), boxes.end(), carried) == boxes.end())
        boxes.push_back(carried);
    return boxes;
}

void Environment::SaveCardboxes(bool force) {
    // The list is gathered anew at each call, so the save holds the boxes as they are at that
    // moment.
    if (DataSaver* saver = DataSaver::Instance()) saver->SaveCardboxes(GetAllCardboxes(), force);
}

void Environment::SaveData(bool force) {
    // The store is handed over unforced and the box save that follows carries the caller's force
    // flag.
    if (Store) Store->SaveData(false);
    SaveCardboxes(force);
}

void Environment::RunSimulation(int num) {
    auto& world = gameObject()->scene()->System<engine::PhysicsWorld>();
    for (int i = 0; i < num; ++i) {
        // Steps of the fixed length are run at once within the call. The caller must have
        // automatic stepping off, as LoadCardboxes does with its guard.
        world.Simulate(engine::Time::fixedDeltaTime());
        ++simulatedSteps;
    }
}

void Environment::LoadCardboxes() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    // Held for the whole load, so the world moves only by the steps asked for here, and released
    // on return even if a record throws.
    const ManualPhysics manual(gameObject()->scene()->System<engine::PhysicsWorld>());
    const int stepsBefore = simulatedSteps;
    const auto records = saver->LoadCardboxes();
    for (const CardboxDatabox& record : records) LoadCardbox(record);
    // All boxes settle together once the last one is in place, which costs one run instead of one
    // for each record.
    RunSimulation(settleStepsAtEnd);
    Log::Info("floor boxes loaded: {} records, {} physics steps", records.size(), simulatedSteps - stepsBefore);
}

void Environment::LoadCardbox(const CardboxDatabox& record) {
    const GeneralProduct* product = nullptr;
    switch (record.ProductType) {
        case ProductType::Furniture:
            if (FurnitureManager* f = FurnitureManager::Instance())
                product = f->GetFurnitureDataById(record.ProductTypeId);
            break;
        case ProductType::StoreProduct:
            // The id is found only after ProductManager has filled its map on awake, so boxes must
            // be loaded later than that.
            if (ProductManager* p = ProductManager::Instance()) product = p->GetProductData(record.ProductTypeId);
            break;
        // The product stays null for an unknown type, so the record is also reported as not found
        // below and skipped; the other records still load.
        default: Log::Error("Not implemented"); break;
    }
    const auto notFound = [&record] {
        Log::Error("Not found product data for: product type: {}, id: {}", ProductTypeName(record.ProductType),
                   record.ProductTypeId);
    };
    if (!product) {
        notFound();
        return;
    }
    // The saved number of units is used, not the full count, so a half-emptied box comes back half
    // empty.
    CardboxGeneral* box = SpawnCardbox(product->CardboxModel(), product, record.ProductsNumber);
    if (!box) {
        notFound();
        return;
    }
    engine::Vec3 position = record.Position;
    // The height test is written as a negated range because comparisons with NaN are false, which
    // makes NaN count as lost. For x and z a plain greater-than would let NaN through, hence the
    // separate finite tests. A height of exactly zero is lost too.
    const bool lost = !(position.y > 0.f && position.y < maxSavedBoxHeight) || !std::isfinite(position.x) ||
                      !std::isfinite(position.z) || std::fabs(position.x) > farthestSavedBox ||
                      std::fabs(position.z) > farthestSavedBox;
    // The spawner needs no test here: without it SpawnCardbox would have returned null and the
    // record would have been skipped above.
    if (lost) position = CardboxSpawner->GetSaveAreaPosition();
    box->transform()->SetPosition(position);
    const engine::Vec3& r = record.Rotation;
    // A turn that is no number would make the box's whole place one.
    box->transform()->SetEulerAngles(
        std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) ? r : engine::Vec3(0.f));
    // Only a box that was moved gets steps of its own, so the physics acts on it before the next
    // record is placed. Boxes at their saved places wait for the common run at the end.
    if (lost) RunSimulation(settleStepsAfterMove);
}

void Environment::DestroyAllCardboxesAndSave() {
    // Covers the boxes below the spawner, so one carried under another parent is not destroyed.
    // The forced save runs even when there is no spawner.
    if (CardboxSpawner)
        for (CardboxGeneral* box : CardboxSpawner->gameObject()->GetComponentsInChildren<CardboxGeneral>(true))
            engine::Destroy(box->gameObject());
    SaveCardboxes(true);
}

}  // namespace game
