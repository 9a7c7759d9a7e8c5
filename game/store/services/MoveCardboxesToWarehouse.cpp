#include "game/store/services/MoveCardboxesToWarehouse.h"

#include <algorithm>

#include "game/catalogue/GeneralProduct.h"
#include "game/save/DataSaver.h"
#include "game/store/boxes/Cardbox.h"
#include "game/store/premises/Environment.h"

namespace game {

bool MoveCardboxesToWarehouse::Qualifies(CardboxGeneral* box) {
    const auto* products = dynamic_cast<Cardbox*>(box);
    return products && products->CanMoveToWarehouse() && products->GetProductData();
}

bool MoveCardboxesToWarehouse::CanRun() {
    const Environment* env = Environment::Instance();
    if (!env) return false;
    const auto boxes = env->GetAllCardboxes();
    return std::any_of(boxes.begin(), boxes.end(), Qualifies);
}

void MoveCardboxesToWarehouse::StartService() {
    Environment* env = Environment::Instance();
    DataSaver* saver = DataSaver::Instance();
    if (!env || !saver) return;
    for (CardboxGeneral* box : env->GetAllCardboxes()) {
        if (!Qualifies(box)) continue;
        saver->AddWarehouseProduct(box->GetProductData()->ProductId(), box->GetProductsNumber());
        box->TrashIt(nullptr);
    }
    // A box on its way out is no longer listed, so the list and the stock that took its
    // units go into the same save.
    env->SaveCardboxes(false);
}

}  // namespace game
