#include "game/store/premises/Warehouse.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/ProductData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Warehouse)

void Warehouse::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("trigger", trigger);
}

void Warehouse::OnInteractionAction(InteractionSystem*) {
    if (MainUIManager* ui = InteractionSystem::MainUI()) ui->ShowWarehouse();
}

void Warehouse::OnTriggerEnter(engine::Collider* other) {
    if (!engine::Alive(other)) return;
    // Taking the box in removes every collider of it, the entering one included; a box
    // that is not taken in (carried) keeps them all.
    TakeIn(other->gameObject()->GetComponentInParent<Cardbox>(true));
}

bool Warehouse::TakeIn(Cardbox* box) {
    if (!box || box->IsLeavingFloor() || box->IsCarried()) return false;
    // From here the box no longer lies on the floor: no collider of it (or of its units)
    // can bring it here again, and the box list written next leaves it out.
    box->MarkLeavingFloor();
    box->RemoveColliders();
    DataSaver* saver = DataSaver::Instance();
    const int units = box->GetProductsNumber();
    if (units > 0 && saver && box->prod) saver->AddWarehouseProduct(box->prod->ProductId(), units);
    // The stock just added and the box list in the save change together, so no save,
    // forced or timed, can hold the stock and the box both.
    if (Environment* env = Environment::Instance()) env->SaveCardboxes(false);
    engine::tween::DOScale(box->transform(), 0.f, takeInTime)
        .OnComplete([target = engine::Ref<engine::GameObject>(box->gameObject())] {
            if (!target) return;
            engine::tween::Kill(target->transform());
            engine::Destroy(target.get());
        });
    return true;
}

}  // namespace game
