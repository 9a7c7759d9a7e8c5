#pragma once
// The mechanic in the workshop. A box of parts thrown or carried into him is taken in: one
// unit goes to the first job waiting for it and the rest comes back as a new box beside
// him, and he says how it went. Tapped, he turns to the player and says whether a job is
// under way.
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/routine/Routine.h"
#include "game/expansion/jobs/WorkshopParts.h"
#include "game/interaction/Interactable.h"

namespace engine {
class GameObject;
class Outline;
}  // namespace engine

namespace game {

class ClientModel;
class StoreClient;

class NpcMechanic : public Interactable, public engine::PhysicsListener, public WorkshopParts {
    ENGINE_COMPONENT(NpcMechanic)
public:
    static constexpr float infoTime = 4.f;
    // A tap is taken again this long after the last.
    static constexpr float tapPause = 3.f;
    // Degrees a second he turns to face the player.
    static constexpr float turnSpeed = 360.f;

    // A customer body used only for his speech bubbles.
    engine::Ref<game::StoreClient> storeClient;
    engine::Ref<game::ClientModel> clientModel;
    engine::Ref<engine::Outline> ownOutline;

    void Configure(engine::Fields& f) override;

    void ShowOutlineImpl(bool flag) override;
    void OnInteractionAction(InteractionSystem* context) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void RotateTowardPlayer();
    void ShowProperInfo();
    void ShowThanksForPartsInfo() override;
    void ShowInfoOnEmptyCardbox() override;
    void ShowInfoOnNoJobsWithThisProductType() override;

protected:
    void Awake() override;
    void OnEnable() override;
    int OnPartsHandedIn(bool added, AddCardboxToJobError error, int remain) override;

private:
    void Say(const char* key);
    engine::Routine ScheduledAllowTaps();
};

}  // namespace game
