/*
 * Rebuilds saved pieces at start-up and takes a new piece from its box to its place on the floor.
 * Saved records get a usable position and turn, become objects, are tied to their catalogue entry
 * and are then handed to the store. For a new piece, SpawnFurnitureForPlacement starts the
 * animation and a coroutine that later calls StartMoving; SetFurnitureMoving and EndDragging open
 * and close a move, sharing SpawnedFurniture, currentCardbox and hasNewFurniture. Init works on
 * the list that AwakeSingleton completes and on the product manager's licences, so both must be
 * filled before it runs.
 */
#include "game/store/furniture/FurnitureManager.h"

#include <cmath>
#include <set>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/expansion/gym/GymMachine.h"
#include "game/expansion/gym/GymMachineManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/player/PlayerObject.h"
#include "game/save/DataSaver.h"
#include "game/save/FurnitureDatabox.h"
#include "game/store/boxes/CardboxFurniture.h"
#include "game/store/furniture/FixedReferencedPosition.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/orders/ProductManager.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/ObjectSpawner.h"
#include "game/store/premises/Store.h"
#include "game/store/shelves/Cupboard.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FurnitureManager)

namespace {
// Shared by the jump, the growth and the wait in ScheduledStartMoving, so that the move begins
// when the animation is over.
constexpr float kGrowTime = 0.4f;
constexpr float kJumpHeight = 0.6f;
constexpr float kSpawnAhead = 0.1f;

PlayerObject* Player() {
    const PlayerManager* manager = PlayerManager::Instance();
    return manager ? manager->GetPlayerObject() : nullptr;
}

// Entries that are no integer or match nothing in the catalogue are logged and dropped, so the
// result can be shorter than the list. A value that is no array gives an empty result, which
// AwakeSingleton treats like a list that was never named.
std::vector<const FurnitureData*> ReadIds(const nlohmann::json& ids, std::string_view field) {
    std::vector<const FurnitureData*> out;
    for (const auto& id : ids.is_array() ? ids : nlohmann::json::array()) {
        const FurnitureData* data =
            id.is_number_integer() ? Catalogue::Main().GetFurnitureData(id.get<int>()) : nullptr;
        if (data) out.push_back(data);
        else engine::Log::Error("FurnitureManager: {} names no furniture {}", field, id.dump());
    }
    return out;
}

Store* TheStore() {
    const Environment* env = Environment::Instance();
    return env ? env->Store.get() : nullptr;
}

// How far from the world's origin play can put a piece: the store is some metres across.
constexpr float kFarthestPlace = 10000.f;

bool Finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The saved place of a piece, as play can make one. A place that is no number (or out at
// 1e30) would build the piece out there, and write it back at the origin; like a lost
// floor box, the piece is put where the player can reach it, in the box spawner's safe
// area, standing on the floor, with everything on it, for the player to move. A turn that
// is no number stands the piece square.
void SavedPlace(const FurnitureDatabox& record, const char* kind, engine::Vec3& position, engine::Vec3& rotation) {
    position = record.FurniturePosition;
    const engine::Vec3 p = position;
    // Finite needs its own test: comparing NaN with a limit is false, so a NaN coordinate would
    // pass the three range checks. The limit itself is accepted: x = 10000 stays, x = -10001 is
    // replaced.
    if (!Finite(p) || std::fabs(p.x) > kFarthestPlace || std::fabs(p.y) > kFarthestPlace ||
        std::fabs(p.z) > kFarthestPlace) {
        const Environment* env = Environment::Instance();
        const ObjectSpawner* spawner = env ? env->CardboxSpawner.get() : nullptr;
        // Without an environment or a spawner the piece goes to the world's origin.
        const engine::Vec3 safe = spawner ? spawner->GetSaveAreaPosition() : engine::Vec3(0.f);
        engine::Log::Error("saved {} {} stands at ({}, {}, {}), outside the world; it is put at ({}, 0, {})", kind,
                           record.FurnitureIndex, p.x, p.y, p.z, safe.x, safe.z);
        position = {safe.x, 0.f, safe.z};
    }
    // Checked apart from the position, so a record with a bad place keeps its good turn, and the
    // other way round.
    rotation = record.FurnitureRotation;
    if (!Finite(rotation)) {
        engine::Log::Error("saved {} {} has a turn that is no number; it stands square", kind, record.FurnitureIndex);
        rotation = engine::Vec3(0.f);
    }
}
}  // namespace

void FurnitureManager::Configure(engine::Fields& f) {
    f("forwardDifference", forwardDifference);
    if (f.Has("AllFurnitureData")) AllFurnitureData = ReadIds(f.Raw()["AllFurnitureData"], "AllFurnitureData");
    if (f.Has("AllDecorationData")) AllDecorationData = ReadIds(f.Raw()["AllDecorationData"], "AllDecorationData");
}

void FurnitureManager::AwakeSingleton() {
    const Catalogue& catalogue = Catalogue::Main();
    // Each list falls back by itself: a scene that names only furniture still gets the catalogue's
    // decorations.
    if (AllFurnitureData.empty()) AllFurnitureData = catalogue.Furniture();
    if (AllDecorationData.empty()) AllDecorationData = catalogue.Decorations();
}

// ---- catalogues ---------------------------------------------------------------------------------

void FurnitureManager::Init() {
    const ProductManager* products = ProductManager::Instance();
    const std::vector<const ProductLicenseData*> none;
    const auto& licenses = products ? products->LicensedProducts : none;
    // A piece no licence stores goods for is a content slip; said once, not at every start.
    static std::set<int> warned;
    for (const FurnitureData* furniture : AllFurnitureData) {
        if (!furniture) continue;
        const ProductLicenseData* found = nullptr;
        for (const ProductLicenseData* license : licenses) {
            if (!license) continue;
            for (const GeneralProduct* product : license->LicensedProducts()) {
                // Licensed products that are not ProductData are passed over, since the storage
                // type is read from that class.
                const auto* goods = dynamic_cast<const ProductData*>(product);
                if (goods && goods->StorageType() == furniture->StorageType()) {
                    found = license;
                    break;
                }
            }
            // The inner break leaves only the product loop. Without this one a later licence with
            // matching goods would replace the first, and the order of the licences would no
            // longer decide.
            if (found) break;
        }
        if (!found && !licenses.empty()) {
            found = licenses.front();
            if (warned.insert(furniture->ProductId()).second)
                engine::Log::Warning("furniture {}: no licence lists goods it stores ({}); it is unlocked with {}",
                                     furniture->AssetName(), ToString(furniture->StorageType()), found->AssetName());
        }
        // Set even when nothing was found: with no licences at all the piece gets null, which also
        // clears a link from an earlier call.
        furniture->SetProductLicense(found);
    }
}

const FurnitureData* FurnitureManager::GetFurnitureDataById(int id) const {
    for (const FurnitureData* f : AllFurnitureData)
        if (f && f->ProductId() == id) return f;
    for (const FurnitureData* f : AllDecorationData)
        if (f && f->ProductId() == id) return f;
    return nullptr;
}

const GymMachineData* FurnitureManager::GetGymMachineDataById(int id) const {
    const GymMachineManager* gym = GymMachineManager::Instance();
    return gym ? gym->GetGymMachineData(id) : nullptr;
}

const FurnitureData* FurnitureManager::GetFurnitureByType(StorageType type) const {
    for (const FurnitureData* f : AllFurnitureData)
        if (f && f->StorageType() == type) return f;
    return nullptr;
}

// ---- the saved furniture ------------------------------------------------------------------------

void FurnitureManager::SpawnFurnitureObjects() {
    // The pieces come first, so that the rebuilt surface takes account of the floor they cover.
    SpawnInitialFurniture();
    if (Store* store = TheStore()) store->UpdateNavmesh();
}

void FurnitureManager::SpawnInitialFurniture() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    for (const ShelfDatabox& record : saver->LoadShelves()) SpawnCupboard(record);
    for (const DecorationDatabox& record : saver->DecorationsToLoad()) SpawnDecoration(record);
}

void FurnitureManager::SpawnCupboard(const ShelfDatabox& record) {
    const FurnitureData* data = GetFurnitureDataById(record.FurnitureTypeId);
    if (!data) return;
    // A model that is no cupboard could not take the record's units: skipped, its record
    // left in the save as it is.
    if (!data->ProductModel().RootHasComponent(Cupboard::kTypeName)) {
        engine::Log::Warning("saved shelf {}: the model {} of {} is not a cupboard; it is left out",
                             record.FurnitureIndex, data->ProductModelName(), data->AssetName());
        return;
    }
    engine::Vec3 position, rotation;
    SavedPlace(record, "shelf", position, rotation);
    engine::GameObject* go = scene()->Instantiate(data->ProductModel(), position, engine::math::Euler(rotation));
    auto* cupboard = go ? go->GetComponent<Cupboard>() : nullptr;
    if (!cupboard) return;
    // The entry, the id and the goods are all set before the store is told, so it is handed a
    // complete cupboard.
    cupboard->furnitureData = data;
    cupboard->furnitureId = record.FurnitureIndex;
    engine::Log::Info("Loaded productS: {}", record.Products.size());
    for (const auto& shelf : record.Products)
        cupboard->AddProducts(shelf.productDataId, shelf.productCount, shelf.shelfIndex);
    if (Store* store = TheStore()) store->AddNewFurnitureIfNeeded(cupboard);
}

void FurnitureManager::SpawnDecoration(const DecorationDatabox& record) {
    const FurnitureData* data = nullptr;
    // Only decorations are searched, unlike GetFurnitureDataById: a record whose id belongs to a
    // piece of furniture is skipped without a message.
    for (const FurnitureData* f : AllDecorationData)
        if (f && f->ProductId() == record.FurnitureTypeId) {
            data = f;
            break;
        }
    if (!data) return;
    engine::Vec3 position, rotation;
    SavedPlace(record, "decoration", position, rotation);
    engine::GameObject* go = data->ProductModel()
                                 ? scene()->Instantiate(data->ProductModel(), position, engine::math::Euler(rotation))
                                 : nullptr;
    auto* piece = go ? go->GetComponent<Furniture>() : nullptr;
    if (!piece) {
        engine::Log::Warning("saved decoration {}: the model {} of {} makes no piece; it is left out",
                             record.FurnitureIndex, data->ProductModelName(), data->AssetName());
        // Here the component is looked for after instantiating, so an object without one has to be
        // removed again.
        if (go) engine::Destroy(go);
        return;
    }
    piece->furnitureData = data;
    piece->furnitureId = record.FurnitureIndex;
    if (Store* store = TheStore()) store->AddNewFurnitureIfNeeded(piece);
}

// ---- a new piece and its move -------------------------------------------------------------------

float FurnitureManager::SquareYaw(float headingDegrees) { return std::nearbyint(headingDegrees / 90.f) * 90.f; }

// The piece appears just ahead of pos, but lands relative to the player; pos serves for both only
// when there is no player. The call returns while the piece is still growing, and the move starts
// later from the coroutine.
engine::GameObject* FurnitureManager::SpawnFurnitureForPlacement(const FurnitureData* furniture,
                                                                 const engine::Vec3& pos,
                                                                 CardboxFurniture* currentCard) {
    if (!furniture) return nullptr;
    // Remembered for EndDragging, which empties and destroys this box once the piece is placed. A
    // null card clears the box of an earlier placement.
    currentCardbox = currentCard ? currentCard->gameObject() : nullptr;
    const PlayerObject* player = Player();
    const engine::Transform* body = player ? player->transform() : nullptr;
    const engine::Vec3 f = body ? body->forward() : engine::math::Forward;
    const engine::Vec3 p = body ? body->position() : pos;
    const float heading = body ? body->eulerAngles().y : 0.f;
    // Heading 130 gives 130 / 90 = 1.44, rounded to 1, so yaw 90. The halves go to the even
    // neighbour: 45 gives 0.5 and yaw 0, 135 gives 1.5 and yaw 180.
    const engine::Quat rotation = engine::math::Euler(0, SquareYaw(heading), 0);

    const engine::Prefab& model = furniture->ProductModel();
    engine::GameObject* go =
        model ? scene()->Instantiate(model, pos + kSpawnAhead * f, rotation, transform()) : nullptr;
    Furniture* piece = go ? go->GetComponent<Furniture>() : nullptr;
    if (!piece) {
        engine::Log::Error("furniture {}: its model {} makes no piece to place", furniture->AssetName(),
                           furniture->ProductModelName());
        if (go) engine::Destroy(go);
        return nullptr;
    }
    piece->furnitureData = furniture;
    piece->OnSpawnedForPlacement();
    engine::Transform* t = go->transform();
    // The landing height is 0 whatever the player's height. With the player at (2, 1, 3), f = (0,
    // 0, 1) and forwardDifference 1.2, the piece lands at (2, 0, 4.2). Only x and z of f count, so
    // a tilted f shortens the distance.
    engine::tween::DOJump(t, engine::Vec3{p.x + f.x * forwardDifference, 0, p.z + f.z * forwardDifference}, kJumpHeight,
                          1, kGrowTime);
    // Read before the scale is set to zero; read afterwards, the growth would aim at zero and the
    // piece would stay invisible.
    const engine::Vec3 modelScale = t->localScale();
    t->SetLocalScale(engine::Vec3{0});
    engine::tween::DOScale(t, modelScale, kGrowTime);
    piece->BlockCanInteract();
    StartCoroutine(ScheduledStartMoving(piece));
    return go;
}

// Holds the piece through a Ref because it may be destroyed during either wait; the test before
// StartMoving covers that case.
engine::Routine FurnitureManager::ScheduledStartMoving(engine::Ref<Furniture> piece) {
    co_await engine::Wait{kGrowTime};
    // The piece takes the hands only once they are free: a box picked up meanwhile is
    // put down first by the player, not dropped from under them.
    co_await engine::WaitUntil{[] {
        const InteractionSystem* system = InteractionSystem::Instance();
        // A missing interaction system counts as free hands, otherwise the wait would never end.
        return !system || !system->CurrentGrabbedObject;
    }};
    if (piece) piece->StartMoving(true);
}

// Each call needs a matching EndDragging, which takes off the follower added here. newItem is only
// stored now and reaches the listeners when the piece is placed.
void FurnitureManager::SetFurnitureMoving(Furniture* newF, bool newItem) {
    if (!newF) return;
    hasNewFurniture = newItem;
    engine::Log::Info("Start dragging furniture: {}", newF->gameObject()->name());
    SpawnedFurniture = newF;
    auto* follower = newF->gameObject()->AddComponent<FixedReferencedPosition>();
    const PlayerObject* player = Player();
    follower->Initialize(player ? player->transform() : nullptr, newF);
    newF->ShowForPlacing();
}

// The follower is taken from SpawnedFurniture, while the gym set-up and the event use the
// argument. A null argument therefore still ends the move and removes the box, but raises no
// event.
void FurnitureManager::EndDragging(Furniture* furniture) {
    if (Furniture* moved = SpawnedFurniture.get())
        if (auto* follower = moved->GetComponent<FixedReferencedPosition>()) {
            // Gone this frame already: the placed piece must not follow the view once more.
            follower->SetEnabled(false);
            engine::Destroy(follower);
        }
    // Cleared before the event below, so its listeners no longer find a piece being moved.
    SpawnedFurniture = nullptr;
    if (engine::GameObject* box = currentCardbox.get()) {
        // Emptied before it goes, so no save made before the end of the frame can write
        // it as still holding the piece just placed.
        if (auto* card = box->GetComponent<CardboxFurniture>()) {
            card->hasFurniture = false;
            card->MarkLeavingFloor();
        }
        engine::Destroy(box);
    }
    // The cast gives null for a null piece or one of another kind. A gym machine is initialised
    // before the event, so listeners receive it ready.
    if (auto* machine = dynamic_cast<GymMachine*>(furniture)) machine->InitOnPlace();
    // Raised last, when the follower is disabled and the box emptied.
    if (furniture) OnNewFurniturePlaced.Raise(furniture, hasNewFurniture);
}

}  // namespace game
