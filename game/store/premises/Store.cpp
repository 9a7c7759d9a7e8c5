/*
 * Keeps the lists of furniture, the open flag and the wall position, and answers queries over
 * them. Awake fills the lists from the parent objects and subscribes to the saver; the loaded data
 * then sets the open flag, the sign and the section list of the UI. Buying a section pays, raises
 * the saved count and lets UpdateSize derive the wall position from that count, with the walkable
 * surface rebuilt after the wall copy has sunk. List entries are references that may have gone
 * null, so the loops test each one before use.
 */
#include "game/store/premises/Store.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/SectionData.h"
#include "game/expansion/gym/GymBandTable.h"
#include "game/expansion/gym/GymMachine.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/furniture/DecorationFurniture.h"
#include "game/store/premises/OpenShop.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/ShelvesList.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Store)

using engine::Log;

void Store::Configure(engine::Fields& f) {
    f("CupboardsParent", CupboardsParent)("CheckoutsParent", CheckoutsParent)("GymMachinesParent", GymMachinesParent)(
        "DecorationsParent", DecorationsParent)("NavMesh", NavMesh)("MovableWall", MovableWall)(
        "BaseWallPos", BaseWallPos)("NextMovePos", NextMovePos)("OpenBadge", OpenBadge)("GymBandTable", GymBandTable)(
        "DoorPoint", DoorPoint);
    const Catalogue& catalogue = Catalogue::Main();
    if (f.Has("AllSections")) {
        std::vector<int> ids;
        f("AllSections", ids);
        AllSections.clear();
        // Ids are resolved in the order given; an unknown one is logged and skipped, so
        // AllSections can end up shorter than the id list, and with it the wall's farthest
        // position.
        for (int id : ids) {
            if (const SectionData* s = catalogue.GetSection(id)) AllSections.push_back(s);
            else Log::Error("store: no section with id {}", id);
        }
    } else {
        AllSections = catalogue.Sections();
    }
}

template <class T>
void Store::Collect(const engine::Ref<engine::GameObject>& parent, std::vector<engine::Ref<T>>& into) {
    if (!parent) return;
    for (T* c : parent->GetComponentsInChildren<T>(true)) into.emplace_back(c);
}

void Store::Awake() {
    Collect(CupboardsParent, cupboards);
    Collect(CheckoutsParent, checkouts);
    Collect(GymMachinesParent, gymMachines);
    Collect(DecorationsParent, decorationsFurniture);
    DataSaver::OnDataLoaded.Add(this, &Store::OnDataLoaded);
}

void Store::OnDataLoaded() {
    // Runs its body once: a later load event leaves the open flag and the sign as they are.
    if (loaded) return;
    loaded = true;
    DataSaver* saver = DataSaver::Instance();
    opened = saver && saver->GetShopOpen();
    if (OpenBadge) OpenBadge->ShowOpened(opened);
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainUIManager)
        gm->mainUIManager->InitSections(AllSections);
}

// Changes only the flag and the saved value; the sign is left alone. Close does both, flag first,
// so listeners of the sign's events already see the store closed.
void Store::SetOpen(bool fl) {
    opened = fl;
    if (DataSaver* saver = DataSaver::Instance()) saver->SetShopOpen(fl);
}

void Store::Close() {
    SetOpen(false);
    if (OpenBadge) OpenBadge->ShowOpened(false);
}

// ---- sections -----------------------------------------------------------------------------------

int Store::SectionsBought() const {
    DataSaver* saver = DataSaver::Instance();
    const int bought = saver ? saver->GetStoreEnlargements() : 0;
    const int most = static_cast<int>(AllSections.size());
    if (bought > most) {
        Log::Warning("store: {} sections bought but only {} exist; the wall stays at the last one", bought, most);
        return most;
    }
    // A negative saved count is treated as no sections bought.
    return std::max(bought, 0);
}

// The distance between the two markers is the step for one section. With the base at z = 0 and the
// next marker at z = 4, no sections give 0 and three give 12; with only two sections in
// AllSections, three is held to 2 and gives 8. If a marker is missing, the wall stays where it is.
engine::Vec3 Store::WallPlace(int sectionsBought) const {
    if (!BaseWallPos || !NextMovePos) return MovableWall ? MovableWall->transform()->position() : engine::Vec3{0};
    const engine::Vec3 base = BaseWallPos->transform()->position();
    const engine::Vec3 step = NextMovePos->transform()->position() - base;
    const int k = std::clamp(sectionsBought, 0, static_cast<int>(AllSections.size()));
    return base + step * static_cast<float>(k);
}

// The immediate form just places the wall and rebuilds the surface on request. The other form
// leaves a sinking copy behind, always schedules a rebuild and raises OnNewSectionBought. Both
// read the saved count, so it must be up to date before the call.
void Store::UpdateSize(bool immediate, bool updateNavMesh) {
    if (!MovableWall) return;
    const engine::Vec3 place = WallPlace(SectionsBought());
    if (immediate) {
        MovableWall->transform()->SetPosition(place);
        if (updateNavMesh) UpdateNavmesh();
        return;
    }
    // The copy has to be made before the real wall moves, since it takes its position from the
    // wall.
    engine::GameObject* copy = CopyOfWall();
    MovableWall->transform()->SetPosition(place);
    engine::tween::DOMove(copy->transform(), copy->transform()->position() - engine::Vec3{0, wallSinkDepth, 0},
                          wallSinkTime)
        .SetDelay(wallSinkDelay);
    // The sinking ends at 3.2 + 0.7 = 3.9 seconds, just before the coroutine removes the copy at
    // 4. Changing the wall timings means keeping enlargeRebuildDelay above that sum, or the copy
    // vanishes in mid-movement.
    StartCoroutine(ScheduledRebuildAfterEnlargement(copy));
    OnNewSectionBought.Raise();
}

// What the player sees of the wall, without its colliders: it only has to sink away.
engine::GameObject* Store::CopyOfWall() {
    engine::GameObject* wall = MovableWall.get();
    engine::GameObject* copy = gameObject()->scene()->CreateGameObject(wall->name() + " (copy)");
    copy->transform()->SetPositionAndRotation(wall->transform()->position(), wall->transform()->rotation());
    for (engine::MeshRenderer* r : wall->GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::GameObject* part = gameObject()->scene()->CreateGameObject(r->gameObject()->name(), copy->transform());
        part->transform()->SetPositionAndRotation(r->transform()->position(), r->transform()->rotation());
        // The parts hang directly under a root that is given no scale here, so the source's
        // accumulated world scale goes in as the local one.
        part->transform()->SetLocalScale(r->transform()->lossyScale());
        auto* look = part->AddComponent<engine::MeshRenderer>();
        look->SetMesh(r->mesh());
        look->SetSharedMaterials(r->sharedMaterials());
    }
    return copy;
}

engine::Routine Store::ScheduledRebuildAfterEnlargement(engine::Ref<engine::GameObject> copy) {
    co_await engine::Wait{enlargeRebuildDelay};
    // The copy may have been destroyed during the wait, hence a checked reference instead of a raw
    // pointer.
    if (copy) engine::Destroy(copy.get());
    UpdateNavmesh();
}

void Store::UpdateNavmesh() {
    if (NavMesh) NavMesh->BuildNavMesh();
}

bool Store::BuySection(const SectionData* section) {
    SoundEngine* sound = SoundEngine::Instance();
    if (sound) sound->PlayUIClip(UIClipType::CLICK);
    DataSaver* saver = DataSaver::Instance();
    GameManager* manager = GameManager::Instance();
    // The null tests stand first so that the later terms can use the pointers, and everything is
    // checked before money is taken: a refused purchase changes nothing and returns false.
    if (!section || !saver || !manager || !section->IsAvailable() || !saver->HasEnoughMoney(section->Price())) {
        if (sound) sound->PlayUIClip(UIClipType::WRONG);
        return false;
    }
    manager->DecreaseDollars(section->Price());
    // The count must rise before UpdateSize, which reads it back from the saver; in the reverse
    // order the wall would stay one section behind.
    saver->IncreaseStoreEnlargements();
    UpdateSize(false, true);
    return true;
}

// ---- furniture ----------------------------------------------------------------------------------

template <class T>
bool Store::File(Furniture* furniture, const engine::Ref<engine::GameObject>& parent,
                 std::vector<engine::Ref<T>>& into) {
    // The result says whether the piece is of type T, not whether it was added. A piece already
    // listed also returns true, which stops the caller from trying the other lists and keeps
    // duplicates out.
    auto* piece = dynamic_cast<T*>(furniture);
    if (!piece) return false;
    // A piece moved again was detached while it followed the view: it goes back under its
    // parent, where the walkable surface finds it.
    if (parent) piece->transform()->SetParent(parent->transform(), true);
    if (std::find(into.begin(), into.end(), engine::Ref<T>(piece)) != into.end()) return true;
    into.emplace_back(piece);
    return true;
}

// The first matching kind wins; a piece of none of the three kinds is neither listed nor
// reparented.
void Store::AddNewFurnitureIfNeeded(Furniture* furniture) {
    if (!engine::Alive(furniture)) return;
    if (File(furniture, CupboardsParent, cupboards)) return;
    if (File(furniture, GymMachinesParent, gymMachines)) return;
    File(furniture, DecorationsParent, decorationsFurniture);
}

void Store::SaveData(bool force) {
    for (const auto& cupboard : cupboards)
        if (cupboard) cupboard->SaveData(false);
    for (const auto& machine : gymMachines)
        if (machine) machine->SaveData(false);
    // The saver is called once, after the furniture has been asked to save, so a forced save
    // includes what the pieces have just recorded.
    if (force)
        if (DataSaver* saver = DataSaver::Instance()) saver->SaveData();
}

// ---- questions of the customers -----------------------------------------------------------------

std::vector<ShelvesList*> Store::GetFullCupboardParts() const {
    std::vector<ShelvesList*> out;
    for (const auto& cupboard : cupboards) {
        // Vehicle stands are left to GetCupboardWithVehicle, and cooking machines are passed over
        // here even when they hold products.
        if (!cupboard || cupboard->GetStoredType() == StorageType::Vehicles || cupboard->IsCookingMachine()) continue;
        for (const auto& part : cupboard->ShelvesParts)
            if (part && part->HasProducts()) out.push_back(part.get());
    }
    return out;
}

std::vector<ShelvesList*> Store::GetCupboardWithVehicle() const {
    std::vector<ShelvesList*> out;
    for (const auto& cupboard : cupboards) {
        if (!cupboard || cupboard->GetStoredType() != StorageType::Vehicles) continue;
        for (const auto& part : cupboard->ShelvesParts)
            if (part && part->HasProducts()) out.push_back(part.get());
    }
    return out;
}

std::vector<const ProductData*> Store::GetAvailableProducts() const {
    std::vector<const ProductData*> out;
    for (const auto& cupboard : cupboards) {
        if (!cupboard) continue;
        // A product sold from several cupboards is listed once, at the place where it was first
        // met.
        for (const ProductData* pd : cupboard->GetAvailableProducts())
            if (std::find(out.begin(), out.end(), pd) == out.end()) out.push_back(pd);
    }
    return out;
}

// The position plays no part in the choice. With queues of 2, 0 and 1, where a worker serves the
// first and third and the player is not at the second, the empty counter is skipped and the third
// is returned.
Checkout* Store::GetBestCheckout(const engine::Vec3&) const {
    // While a hired cashier serves, a counter nobody serves would keep its queue for ever:
    // customers then join only the served ones (the cashier's, and the player's seat).
    const bool anyManned =
        std::any_of(checkouts.begin(), checkouts.end(), [](const auto& c) { return c && c->IsOccupiedByWorker(); });
    Checkout* best = nullptr;
    for (const auto& checkout : checkouts) {
        if (!checkout || (anyManned && !checkout->IsOccupiedByWorker() && !checkout->PlayerInCheckout())) continue;
        // The strict comparison keeps the earlier counter when lengths are equal.
        if (!best || checkout->GetQueueLength() < best->GetQueueLength()) best = checkout.get();
    }
    if (!best || best->HasMaxQueue()) return nullptr;
    return best;
}

// Goes through all the counters without stopping at the first match, so the client leaves each
// queue that lists them.
void Store::RemoveFromCheckout(StoreClient* storeClient) {
    for (const auto& checkout : checkouts)
        if (checkout && checkout->ClientExist(storeClient)) checkout->RemoveFromQueue(storeClient);
}

std::vector<GymMachine*> Store::GetGymMachines() const {
    std::vector<GymMachine*> out;
    for (const auto& m : gymMachines)
        if (m) out.push_back(m.get());
    return out;
}

std::vector<GymMachine*> Store::GetAvailableGymMachines() const {
    std::vector<GymMachine*> out;
    for (const auto& m : gymMachines)
        if (m && m->IsAvailableForClients()) out.push_back(m.get());
    return out;
}

std::vector<const GymMachineTypeData*> Store::GetGymMachinesTypes() const {
    std::vector<const GymMachineTypeData*> out;
    for (const auto& m : gymMachines) {
        // A machine without data, or whose data has no type, adds nothing to the result.
        const GymMachineData* data = m ? m->GymMachineData() : nullptr;
        const GymMachineTypeData* type = data ? data->GymMachineType() : nullptr;
        if (type && std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    }
    return out;
}

}  // namespace game
