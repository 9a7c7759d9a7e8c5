#pragma once
// A gym machine: furniture the player places and moves like a cupboard, on which a
// customer who came to train trains for the time of one of the machine's trainings. Every
// training wears it: after a few uses it is dirty, after some more broken, and then no
// customer can use it until the player cleans or repairs it with a long press. A short
// tap opens the price editor for its use price.
//
// Customers reserve a machine before they walk to it; a reserved, occupied, held, dirty
// or broken machine is offered to no one else.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/store/furniture/Furniture.h"

namespace engine {
class GameObject;
}

namespace game {

class GymMachineAdditionalAccessory;
class GymMachineData;
class GymMachineEffect;
class GymMachineTrainingTypeData;
class StoreClient;
enum class GymMachineEffectType;

class GymMachine : public Furniture {
    ENGINE_COMPONENT(GymMachine)
public:
    static constexpr int MinUsesBeforeBroke = 10;
    static constexpr int MaxUsesBeforeBroke = 14;
    static constexpr int MinUsesBeforeDirty = 5;
    static constexpr int MaxUsesBeforeDirty = 7;
    // A press let go sooner than this is a tap, which opens the price editor; a longer
    // one that ends before the hold does nothing.
    static constexpr float priceTapTime = 0.3f;

    bool IsFree = true;
    int UsesCountToBroke = 0;
    int UsesCountToBeDirty = 0;
    std::vector<engine::Ref<engine::GameObject>> MoveToClientPositions;
    engine::Ref<engine::GameObject> defaultClientPositionOnTraining;
    // A training's own pose point: "clientPositionsPerTrainingType" lists the points and
    // "clientPositionsTrainingTypes" the training types (by asset name) they belong to.
    std::map<const GymMachineTrainingTypeData*, engine::Ref<engine::GameObject>> clientPositionsPerTrainingType;
    std::vector<engine::Ref<GymMachineAdditionalAccessory>> additionalAccessories;
    engine::Ref<engine::GameObject> warning;
    float trainingRequiredTime = 0;
    float trainingTime = 0;
    const GymMachineTrainingTypeData* lastTrainingTypeData = nullptr;
    engine::Ref<engine::GameObject> trainingPoint;
    bool whileLongClick = false;

    void Configure(engine::Fields& f) override;

    // None without data; data of another kind is a content slip, logged, and none.
    const game::GymMachineData* GymMachineData() const;
    bool IsBroken() const { return UsesCountToBroke <= 0; }
    bool IsDirty() const { return UsesCountToBeDirty <= 0; }
    game::StoreClient* StoreClient() const { return storeClient.get(); }
    game::StoreClient* IncomingStoreClient() const { return incomingStoreClient.get(); }

    // ---- for customers
    bool IsAvailableForClients() const;
    bool CanClientUse(const game::StoreClient* c) const;
    void SetIncomingClient(game::StoreClient* c);
    void StartClientTraining(game::StoreClient* c, const GymMachineTrainingTypeData* t);
    // The customer lets go of the machine: of its reservation, and of the machine itself
    // when it goes while training here. Another customer's hold stays.
    void ReleaseClient(game::StoreClient* c);

    // ---- wear and care
    void InitOnPlace();
    void RepairMachine();
    void CleanMachine();
    void SetIsBroken();
    void SetIsDirty();
    void UpdateBrokeState();
    void UpdateDirtyState();
    void OnLoad();

    // ---- the player
    void OnInteractionAction(InteractionSystem* context) override;
    const ActionData* GetDefaultAction(InteractionSystem* context) override;
    bool SupportsLongClick() override { return true; }
    void HandleLongClick() override;
    void LongClickEndBeforeFire(float clickTime) override;
    void SaveData(bool /*force*/) override {}
    void SetOnPlace() override;
    void OnSpawnedForPlacement() override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<GymMachineEffect*> EffectsOf(GymMachineEffectType type);
    void SetEffectsActive(GymMachineEffectType type, bool v);
    void UpdateWarning();
    void DecrementUsesCountAndCheckIfWillBroke();
    void SetClientOnMachine(game::StoreClient* c);
    void PutClientOnTrainingPoint();
    engine::Routine ScheduledTraining();
    void CompleteClientTraining();
    void ReleaseClientFromMachine(game::StoreClient* c);

    engine::Ref<game::StoreClient> storeClient;
    engine::Ref<game::StoreClient> incomingStoreClient;
    std::vector<std::string> clientPositionTypeNames_;
    std::vector<engine::Ref<engine::GameObject>> clientPositionPoints_;
    bool effectsFound_ = false;
    std::vector<engine::Ref<GymMachineEffect>> brokenStateEffects;
    std::vector<engine::Ref<GymMachineEffect>> dirtyStateEffects;
    engine::RoutineHandle trainingRoutine_ = {};
};

}  // namespace game
