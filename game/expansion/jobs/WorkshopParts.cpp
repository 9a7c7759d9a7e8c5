/*
 * Takes a box of parts out of the world and offers its units to the waiting jobs. HandInBox drives
 * it: it finds the box behind a collider, starts its removal, asks JobsManager through
 * TryAddCardboxProductToAnyJob, lets the subclass answer in OnPartsHandedIn, and spawns a new box
 * for what is left. The old box is marked as leaving before anything else looks at it, so one box
 * is handed in once.
 */
#include "game/expansion/jobs/WorkshopParts.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/GeneralProduct.h"
#include "game/expansion/jobs/JobsManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"

namespace game {

// The return value says only that a box was taken in, not that a job wanted it; a box no job waits
// for still gives true.
bool WorkshopParts::HandInBox(engine::Collider* other) {
    if (!engine::Alive(other)) return false;
    Cardbox* box = other->gameObject()->GetComponentInParent<Cardbox>(true);
    if (!box || box->IsLeavingFloor()) return false;
    const GeneralProduct* product = box->GetProductData();
    // The box only starts to shrink here. Its object lives until the tween ends, so the count
    // below can still read it.
    DestroyCardbox(box);
    AddCardboxToJobError error = AddCardboxToJobError::None;
    int remain = 0;
    const bool added = TryAddCardboxProductToAnyJob(box, error, remain);
    // The subclass has the last word on how many units come back; 0 or less spawns no box.
    remain = OnPartsHandedIn(added, error, remain);
    if (remain > 0) SpawnRemainCardbox(remain, product);
    return true;
}

void WorkshopParts::DestroyCardbox(Cardbox* box) {
    if (!box) return;
    // The carry ends first, so the player's hands, buttons and the price labels are free again.
    if (InteractionSystem* system = InteractionSystem::Instance(); system && system->GetGrabbedObject() == box) {
        system->ResetGrabbed();
        box->transform()->SetParent(nullptr, true);
    }
    // The mark makes HandInBox turn down further contacts during the 0.15 s shrink, and it is set
    // before the save below.
    box->MarkLeavingFloor();
    box->RemoveColliders();
    // No save from here on keeps the box.
    if (Environment* env = Environment::Instance()) env->SaveCardboxes(false);
    engine::Transform* t = box->transform();
    // An older tween on the transform would go on moving or scaling the box against the shrink.
    engine::tween::Kill(t);
    engine::tween::DOScale(t, 0.f, takeInTime)
        .OnComplete([target = engine::Ref<engine::GameObject>(box->gameObject())] {
            // The Ref is empty if something else destroyed the object before the tween ended.
            if (target) engine::Destroy(target.get());
        });
}

// Both out values are set on every path, so the caller may use them whatever the result.
bool WorkshopParts::TryAddCardboxProductToAnyJob(const Cardbox* box, AddCardboxToJobError& error, int& remain) {
    remain = box ? box->GetProductsNumber() : 0;
    if (!box || remain <= 0) {
        error = AddCardboxToJobError::EmptyCardbox;
        return false;
    }
    JobsManager* jobs = JobsManager::Instance();
    if (jobs && jobs->TryAddPartsFromCardbox(box, remain)) {
        error = AddCardboxToJobError::None;
        return true;
    }
    error = AddCardboxToJobError::NoJobsWithThisProductType;
    // A refusal gives back the full count, whatever the call above did to remain.
    remain = box->GetProductsNumber();
    return false;
}

CardboxGeneral* WorkshopParts::SpawnRemainCardbox(int partsCount, const GeneralProduct* product) {
    Environment* env = Environment::Instance();
    if (partsCount <= 0 || !product || !env) return nullptr;
    CardboxGeneral* box =
        env->SpawnCardbox(product->CardboxModel(), product, partsCount, remainPartsCardboxSpawnPoint.get());
    // The box that came back lies on the floor from now on.
    env->SaveCardboxes(false);
    return box;
}

// The message calls return from inside the switch; only None or a value outside the enum reaches
// the throw.
void WorkshopParts::ShowInfoOnError(AddCardboxToJobError error) {
    switch (error) {
        case AddCardboxToJobError::EmptyCardbox: ShowInfoOnEmptyCardbox(); return;
        case AddCardboxToJobError::NoJobsWithThisProductType: ShowInfoOnNoJobsWithThisProductType(); return;
        case AddCardboxToJobError::None: break;
    }
    throw std::out_of_range("addCardboxToJobError");
}

}  // namespace game
