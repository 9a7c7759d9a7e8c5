#pragma once
// The workshop's parts door: a box dropped into its opening is taken in as the mechanic
// takes one, and a floating text over the door says how it went.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/routine/Routine.h"
#include "game/expansion/jobs/WorkshopParts.h"

namespace engine {
class Collider;
class GameObject;
class TextLabel3D;
}  // namespace engine

namespace game {

class WorkshopDoor : public engine::Component, public engine::PhysicsListener, public WorkshopParts {
    ENGINE_COMPONENT(WorkshopDoor)
public:
    static constexpr float infoShowTime = 0.3f;
    static constexpr float infoStayTime = 3.f;

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::TextLabel3D> infoText;
    engine::Color infoTextGoodColor{0.35f, 0.9f, 0.45f, 1};
    engine::Color infoTextBadColor{0.95f, 0.35f, 0.3f, 1};
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::GameObject> UnlockCamera;
    // Every box counts as good parts; with the second flag an empty one comes back with a unit.
    bool acceptAllCardbox = false;
    bool atLeastOneProductInRemainCardbox = false;

    void Configure(engine::Fields& f) override;

    void SetActive(bool value);
    void HideInfo();
    void OnTriggerEnter(engine::Collider* other) override;
    void ShowThanksForPartsInfo() override;
    void ShowInfoOnEmptyCardbox() override;
    void ShowInfoOnNoJobsWithThisProductType() override;
    void ShowInfo(const std::string& text, const engine::Color& color);

protected:
    void Start() override;
    int OnPartsHandedIn(bool added, AddCardboxToJobError error, int remain) override;

private:
    engine::Routine ScheduledHideInfo();
    engine::RoutineHandle hideRoutine_ = {};
};

}  // namespace game
