#pragma once
// The shop building: the registries of the furniture customers use, the walkable surface,
// the open flag, the buyable sections and the back wall that each bought section moves
// outward. It answers the customers' questions (which shelf groups hold goods, what is
// on sale, which checkout to queue at).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/flow/ISavable.h"

namespace engine {
class GameObject;
class NavMeshSurface;
}  // namespace engine

namespace game {

class Checkout;
class Cupboard;
class DecorationFurniture;
class Furniture;
class GymBandTable;
class GymMachine;
class GymMachineTypeData;
class OpenShop;
class ProductData;
class SectionData;
class ShelvesList;
class StoreClient;

class Store : public engine::Component, public ISavable {
    ENGINE_COMPONENT(Store)
public:
    // The wall copy left behind sinks away while the new room opens.
    static constexpr float wallSinkDelay = 3.2f;
    static constexpr float wallSinkTime = 0.7f;
    static constexpr float wallSinkDepth = 3.f;
    static constexpr float enlargeRebuildDelay = 4.f;

    engine::Ref<engine::GameObject> CupboardsParent;
    engine::Ref<engine::GameObject> CheckoutsParent;
    engine::Ref<engine::GameObject> GymMachinesParent;
    engine::Ref<engine::GameObject> DecorationsParent;
    std::vector<engine::Ref<Cupboard>> cupboards;
    std::vector<engine::Ref<Checkout>> checkouts;
    std::vector<engine::Ref<GymMachine>> gymMachines;
    std::vector<engine::Ref<DecorationFurniture>> decorationsFurniture;
    engine::Ref<engine::NavMeshSurface> NavMesh;
    bool opened = false;
    // In shop order; "AllSections" names them by section id (all of the catalogue by default).
    std::vector<const SectionData*> AllSections;
    engine::Ref<engine::GameObject> MovableWall;
    engine::Ref<engine::GameObject> BaseWallPos;
    engine::Ref<engine::GameObject> NextMovePos;
    engine::Ref<game::OpenShop> OpenBadge;
    engine::Ref<game::GymBandTable> GymBandTable;
    engine::Ref<engine::GameObject> DoorPoint;
    engine::Event<> OnNewSectionBought;
    bool loaded = false;

    void Configure(engine::Fields& f) override;

    bool IsOpen() const { return opened; }
    void SetOpen(bool fl);
    void Close();
    void UpdateSize(bool immediate, bool updateNavMesh);
    // Where the movable wall stands for this many sections bought (held to the sections
    // that exist).
    engine::Vec3 WallPlace(int sectionsBought) const;
    void UpdateNavmesh();
    void AddNewFurnitureIfNeeded(Furniture* furniture);
    void SaveData(bool force) override;
    // A section bought from the computer: paid, counted in the save, the wall moved.
    bool BuySection(const SectionData* section);

    std::vector<ShelvesList*> GetFullCupboardParts() const;
    std::vector<ShelvesList*> GetCupboardWithVehicle() const;
    std::vector<const ProductData*> GetAvailableProducts() const;
    const std::vector<engine::Ref<Checkout>>& GetCheckouts() const { return checkouts; }
    // The shortest queue, the first on a tie; none when that queue is full. While a hired
    // cashier mans a counter, only manned counters and the player's seat count.
    Checkout* GetBestCheckout(const engine::Vec3& position) const;
    void RemoveFromCheckout(StoreClient* storeClient);
    std::vector<GymMachine*> GetGymMachines() const;
    std::vector<GymMachine*> GetAvailableGymMachines() const;
    // The distinct kinds of the machines, in the order they first appear.
    std::vector<const GymMachineTypeData*> GetGymMachinesTypes() const;

protected:
    void Awake() override;

private:
    void OnDataLoaded();
    template <class T>
    void Collect(const engine::Ref<engine::GameObject>& parent, std::vector<engine::Ref<T>>& into);
    template <class T>
    bool File(Furniture* furniture, const engine::Ref<engine::GameObject>& parent, std::vector<engine::Ref<T>>& into);
    engine::GameObject* CopyOfWall();
    engine::Routine ScheduledRebuildAfterEnlargement(engine::Ref<engine::GameObject> copy);
    int SectionsBought() const;
};

}  // namespace game
