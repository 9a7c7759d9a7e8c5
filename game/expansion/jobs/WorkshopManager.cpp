#include "game/expansion/jobs/WorkshopManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::WorkshopManager)

void WorkshopManager::Configure(engine::Fields& f) {
    f("PlainWall", PlainWall)("WorkshopWall", WorkshopWall)("Doors", Doors)("DoorsClosedPosition", DoorsClosedPosition)(
        "DoorsOpenPosition", DoorsOpenPosition)("Mechanic", Mechanic)("Banner", Banner)("WorkshopCamera",
                                                                                        WorkshopCamera);
}

void WorkshopManager::SetWorkshopActiveInstant(bool value) {
    active_ = value;
    if (PlainWall) PlainWall->SetActive(!value);
    if (WorkshopWall) WorkshopWall->SetActive(value);
    if (Doors) Doors->transform()->SetLocalPosition(value ? DoorsOpenPosition : DoorsClosedPosition);
    if (Mechanic) Mechanic->SetActive(value);
    if (Banner) Banner->SetActive(value);
}

engine::Sequence WorkshopManager::PlayShowWorkshopSequence() {
    auto sequence = engine::tween::NewSequence();
    if (!Doors) return sequence;
    Doors->transform()->SetLocalPosition(DoorsClosedPosition);
    sequence.Append(engine::tween::DOLocalMove(Doors->transform(), DoorsOpenPosition, doorsOpenTime));
    return sequence;
}

}  // namespace game
