#include "game/store/premises/Warehouse.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

CardboxGeneral* Warehouse::TakeOut(const ProductData* product) {
    DataSaver* saver = DataSaver::Instance();
    Environment* env = Environment::Instance();
    if (!product || !saver || !env) return nullptr;
    int stock = 0;
    for (const WarehouseProductDatabox& record : saver->GetWarehouseProducts())
        if (record.ProductId == product->ProductId()) stock = record.ProductCount;
    if (stock <= 0) return nullptr;
    CardboxGeneral* box = env->SpawnCardbox(product->CardboxModel(), product, std::min(stock, product->AmountInBox()));
    if (!box) return nullptr;
    // A box keeps at most its spots: what does not fit stays in the stock.
    const int taken = box->GetProductsNumber();
    if (taken <= 0) {
        engine::Log::Error("a box of {} holds none of its stock; nothing is taken out", product->AssetName());
        engine::Destroy(box->gameObject());
        return nullptr;
    }
    saver->RemoveWarehouseProduct(product->ProductId(), taken);
    env->SaveCardboxes(false);
    return box;
}

}  // namespace game
