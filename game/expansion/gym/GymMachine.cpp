/*
 * Runs a gym machine from a customer's reservation to the wear a finished training leaves. A
 * reservation sits in incomingStoreClient; StartClientTraining turns it into storeClient and
 * starts a coroutine that holds the model on its pose point until the training time has passed.
 * CompleteClientTraining then frees the machine and lowers both wear counters. Those counters hold
 * the dirt and damage state, which availability, the player's action and the warning are derived
 * from. A player's press arms whileLongClick in OnInteractionAction, and a second call while it is
 * armed cleans, repairs or moves the machine.
 */
#include "game/expansion/gym/GymMachine.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/catalogue/Catalogue.h"
#include "game/expansion/gym/GymMachineAdditionalAccessory.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/expansion/gym/GymMachineEffect.h"
#include "game/expansion/gym/GymMachineTrainingTypeData.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/people/ClientModel.h"
#include "game/people/StoreClient.h"
#include "game/people/WalkingClient.h"
#include "game/player/PlayerObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymMachine)

using engine::Log;

namespace {
PlayerObject* Player() {
    const PlayerManager* manager = PlayerManager::Instance();
    return manager ? manager->GetPlayerObject() : nullptr;
}
}  // namespace

void GymMachine::Configure(engine::Fields& f) {
    Furniture::Configure(f);
    // The pose points and their type names arrive as two parallel lists, because the map that
    // training uses is keyed by catalogue pointers; Awake joins them by index.
    f("IsFree", IsFree)("UsesCountToBroke", UsesCountToBroke)("UsesCountToBeDirty", UsesCountToBeDirty)(
        "MoveToClientPositions", MoveToClientPositions)(
        "defaultClientPositionOnTraining", defaultClientPositionOnTraining)("clientPositionsPerTrainingType",
                                                                            clientPositionPoints_)(
        "clientPositionsTrainingTypes", clientPositionTypeNames_)("additionalAccessories", additionalAccessories)(
        "warning", warning);
}

void GymMachine::Awake() {
    Furniture::Awake();
    // The points are found only once the whole tree exists.
    clientPositionsPerTrainingType.clear();
    // Pairs run only to the end of the shorter list: 3 points and 2 type names give 2 pairs and a
    // logged error. A type named twice keeps its last point.
    const size_t n = std::min(clientPositionPoints_.size(), clientPositionTypeNames_.size());
    if (clientPositionPoints_.size() != clientPositionTypeNames_.size())
        Log::Error("gym machine {}: {} training pose points for {} training types", gameObject()->name(),
                   clientPositionPoints_.size(), clientPositionTypeNames_.size());
    for (size_t i = 0; i < n; ++i) {
        const GymMachineTrainingTypeData* type = Catalogue::Main().GetGymTrainingType(clientPositionTypeNames_[i]);
        if (type && clientPositionPoints_[i]) clientPositionsPerTrainingType[type] = clientPositionPoints_[i];
        else Log::Error("gym machine {}: no training type {}", gameObject()->name(), clientPositionTypeNames_[i]);
    }
}

const game::GymMachineData* GymMachine::GymMachineData() const {
    if (!furnitureData) return nullptr;
    const auto* data = dynamic_cast<const game::GymMachineData*>(furnitureData);
    if (!data) Log::Error("gym machine {}: {} is no gym machine", gameObject()->name(), furnitureData->AssetName());
    return data;
}

// ---- for customers ------------------------------------------------------------------------------

bool GymMachine::IsAvailableForClients() const {
    return !incomingStoreClient && IsFree && !grabbed && UsesCountToBroke > 0 && UsesCountToBeDirty > 0;
}

// Asked by the customer who holds the reservation, so it wants incomingStoreClient to be that
// customer where IsAvailableForClients wants it empty. The other conditions are tested again
// because the machine may have been lifted or worn out since it was reserved. The null test
// matters: a null customer would otherwise match an empty reservation.
bool GymMachine::CanClientUse(const game::StoreClient* c) const {
    return c && incomingStoreClient.get() == c && IsFree && !grabbed && UsesCountToBroke > 0 && UsesCountToBeDirty > 0;
}

void GymMachine::SetIncomingClient(game::StoreClient* c) { incomingStoreClient = c; }

// Reservation and occupation are let go separately, so a customer who has only reserved does not
// disturb the one training. A training cut short here costs no use, since the counters drop only
// in CompleteClientTraining.
void GymMachine::ReleaseClient(game::StoreClient* c) {
    if (!c) return;
    if (incomingStoreClient.get() == c) incomingStoreClient = nullptr;
    if (storeClient.get() != c) return;
    // Removed while it trains (the scene going): the machine must not stay taken.
    if (trainingRoutine_) StopCoroutine(trainingRoutine_);
    trainingRoutine_ = {};
    storeClient = nullptr;
    IsFree = true;
}

// Checks nothing itself, so CanClientUse has to be asked beforehand. The training type is stored
// before SetClientOnMachine, which reads it for the animation and the pose point. Without a type
// the required time is 0 and the coroutine completes at its first check.
void GymMachine::StartClientTraining(game::StoreClient* c, const GymMachineTrainingTypeData* t) {
    storeClient = c;
    incomingStoreClient = nullptr;
    IsFree = false;
    trainingTime = 0;
    lastTrainingTypeData = t;
    trainingRequiredTime = t ? t->TrainingTime() : 0.f;
    SetClientOnMachine(c);
    trainingRoutine_ = StartCoroutine(ScheduledTraining());
}

void GymMachine::SetClientOnMachine(game::StoreClient* c) {
    if (!c) return;
    game::ClientModel* model = c->ClientModel();
    if (model && !(lastTrainingTypeData && model->PlayAnimation(lastTrainingTypeData->NpcAnimationIndex(), 0.f)))
        model->PlayIdle();
    // A training without its own pose point, or whose point is gone, falls back to the machine's
    // default point.
    const auto own = lastTrainingTypeData ? clientPositionsPerTrainingType.find(lastTrainingTypeData)
                                          : clientPositionsPerTrainingType.end();
    trainingPoint =
        own != clientPositionsPerTrainingType.end() && own->second ? own->second : defaultClientPositionOnTraining;
    PutClientOnTrainingPoint();
    for (const auto& part : additionalAccessories)
        if (part) part->TryEquipOnClient(c);
    // Walking stays off for the whole training; ReleaseClientFromMachine turns it on again.
    if (game::WalkingClient* walker = c->WalkingClient()) walker->SetEnabled(false);
}

// Moves the model and not the customer object, which is why ReleaseClientFromMachine can bring the
// model back by zeroing its local position and angles. Repeated each frame, so the model stays on
// the point even if the point moves.
void GymMachine::PutClientOnTrainingPoint() {
    game::ClientModel* model = storeClient ? storeClient->ClientModel() : nullptr;
    if (!model || !trainingPoint) return;
    const engine::Transform* point = trainingPoint->transform();
    model->transform()->SetPosition(point->position());
    model->transform()->SetRotation(point->rotation());
}

engine::Routine GymMachine::ScheduledTraining() {
    for (;;) {
        if (!storeClient) {
            // The customer went meanwhile without letting go.
            IsFree = true;
            trainingRoutine_ = {};
            co_return;
        }
        // Time is compared before the frame is added: with 1 second required and frames of 0.25,
        // four frames are waited and the fifth pass completes.
        if (trainingTime >= trainingRequiredTime) {
            // The handle is cleared before completing, so that a ReleaseClient call made during
            // completion does not stop the coroutine it is running in.
            trainingRoutine_ = {};
            CompleteClientTraining();
            co_return;
        }
        PutClientOnTrainingPoint();
        trainingTime += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void GymMachine::CompleteClientTraining() {
    game::StoreClient* c = storeClient.get();
    ReleaseClientFromMachine(c);
    // Called while IsFree is still false, so the machine does not count as available while the
    // customer picks what to do next. The model and the walking component are already restored by
    // then.
    if (c) c->RegisterCompletedTrainingAndChooseNextAction(this);
    storeClient = nullptr;
    IsFree = true;
    DecrementUsesCountAndCheckIfWillBroke();
}

void GymMachine::ReleaseClientFromMachine(game::StoreClient* c) {
    if (!c) return;
    if (game::ClientModel* model = c->ClientModel()) {
        model->PlayIdle();
        model->transform()->SetLocalPosition(engine::Vec3{0});
        model->transform()->SetLocalEulerAngles(engine::Vec3{0});
    }
    for (const auto& part : additionalAccessories)
        if (part) part->Unequip();
    if (game::WalkingClient* walker = c->WalkingClient()) walker->SetEnabled(true);
}

// ---- wear and care ------------------------------------------------------------------------------

std::vector<GymMachineEffect*> GymMachine::EffectsOf(GymMachineEffectType type) {
    // The components are looked up once and sorted by type on the first call; effects added to the
    // object later are not picked up. References that have since gone empty are left out of the
    // result.
    if (!effectsFound_) {
        effectsFound_ = true;
        for (GymMachineEffect* effect : gameObject()->GetComponents<GymMachineEffect>()) {
            if (effect->Type == GymMachineEffectType::Broke) brokenStateEffects.emplace_back(effect);
            else dirtyStateEffects.emplace_back(effect);
        }
    }
    std::vector<GymMachineEffect*> out;
    for (const auto& e : type == GymMachineEffectType::Broke ? brokenStateEffects : dirtyStateEffects)
        if (e) out.push_back(e.get());
    return out;
}

void GymMachine::SetEffectsActive(GymMachineEffectType type, bool v) {
    for (GymMachineEffect* effect : EffectsOf(type)) effect->SetEffectActive(v);
}

void GymMachine::UpdateWarning() {
    // One warning serves both states, so it is worked out from both counters: cleaning a machine
    // that is also broken leaves it on. Callers must change the counter before they call this.
    if (warning) warning->SetActive(IsBroken() || IsDirty());
}

void GymMachine::InitOnPlace() {
    IsFree = true;
    SetEffectsActive(GymMachineEffectType::Broke, IsBroken());
    SetEffectsActive(GymMachineEffectType::Dirty, IsDirty());
    UpdateWarning();
}

void GymMachine::RepairMachine() {
    // With the upper bound left out of the range, the added 1 lets the maximum itself be drawn,
    // giving 10 to 14 uses.
    UsesCountToBroke = engine::Random::Simulation().Range(MinUsesBeforeBroke, MaxUsesBeforeBroke + 1);
    SetEffectsActive(GymMachineEffectType::Broke, false);
    UpdateWarning();
}

void GymMachine::CleanMachine() {
    UsesCountToBeDirty = engine::Random::Simulation().Range(MinUsesBeforeDirty, MaxUsesBeforeDirty + 1);
    SetEffectsActive(GymMachineEffectType::Dirty, false);
    UpdateWarning();
}

void GymMachine::SetIsBroken() {
    UsesCountToBroke = 0;
    SetEffectsActive(GymMachineEffectType::Broke, true);
    UpdateWarning();
}

void GymMachine::SetIsDirty() {
    UsesCountToBeDirty = 0;
    SetEffectsActive(GymMachineEffectType::Dirty, true);
    UpdateWarning();
}

void GymMachine::UpdateBrokeState() {
    SetEffectsActive(GymMachineEffectType::Broke, IsBroken());
    UpdateWarning();
}

void GymMachine::UpdateDirtyState() {
    SetEffectsActive(GymMachineEffectType::Dirty, IsDirty());
    UpdateWarning();
}

void GymMachine::OnLoad() {
    UpdateBrokeState();
    UpdateDirtyState();
}

// One training lowers both counters, and each look is switched on only at the step from 1 to 0.
// With 5 uses to dirt and 12 to damage, the fifth training makes the machine dirty and leaves 7
// before it breaks. A counter already at 0 stays there.
void GymMachine::DecrementUsesCountAndCheckIfWillBroke() {
    if (UsesCountToBroke > 0 && --UsesCountToBroke == 0) {
        SetEffectsActive(GymMachineEffectType::Broke, true);
        UpdateWarning();
    }
    if (UsesCountToBeDirty > 0 && --UsesCountToBeDirty == 0) {
        SetEffectsActive(GymMachineEffectType::Dirty, true);
        UpdateWarning();
    }
}

// ---- the player ---------------------------------------------------------------------------------

void GymMachine::OnInteractionAction(InteractionSystem*) {
    if (!whileLongClick) {
        Log::Info("Checking LONG CLICK {}", clickTime);
        whileLongClick = true;
        StartLongClickCheck();
        if (PlayerObject* player = Player()) player->StartToolUse();
        return;
    }
    whileLongClick = false;
    // A machine with a customer on it ignores the hold.
    if (!IsFree) return;
    // Dirt goes before damage, so a machine with both needs two holds. GetDefaultAction tests in
    // the same order, and the two must agree or the offered action would differ from the one
    // carried out.
    if (IsDirty()) CleanMachine();
    else if (IsBroken()) RepairMachine();
    else StartMoving(false);
}

const ActionData* GymMachine::GetDefaultAction(InteractionSystem* context) {
    if (!context) return nullptr;
    if (IsDirty()) return context->GetAction(ActionType::CLEAN);
    if (IsBroken()) return context->GetAction(ActionType::REPAIR);
    if (IsFree) return context->GetAction(ActionType::MOVE);
    return nullptr;
}

void GymMachine::HandleLongClick() {
    Log::Info("HANDLING LONG CLICK {}", clickTime);
    if (InteractionSystem* system = InteractionSystem::Instance()) system->HandleLongClicked(this);
}

void GymMachine::LongClickEndBeforeFire(float time) {
    whileLongClick = false;
    if (PlayerObject* player = Player()) player->StopToolUse();
    // A press of 0.2 seconds opens the price label; one of 0.3 or more that ends before the hold
    // does nothing.
    if (time <= 0.f || time >= priceTapTime) return;
    const game::GymMachineData* data = GymMachineData();
    GameManager* gm = GameManager::Instance();
    if (data && gm) gm->ShowPriceChangeLabel(data);
}

void GymMachine::Update() {
    Furniture::Update();
    // Press tracking that ended with neither an early release nor a hold (a press let go
    // on its first frame, a hold refused while the hands are full) must not leave the
    // press armed: the next tap would clean, repair or lift the machine at once.
    if (whileLongClick && !checkingLongClick) {
        whileLongClick = false;
        if (PlayerObject* player = Player()) player->StopToolUse();
    }
}

void GymMachine::SetOnPlace() {
    Furniture::SetOnPlace();
    CanInteract = true;
}

// Both counters start at 0, which counts as broken and dirty, so a new piece needs both drawn
// before customers can use it.
void GymMachine::OnSpawnedForPlacement() {
    RepairMachine();
    CleanMachine();
}

}  // namespace game
