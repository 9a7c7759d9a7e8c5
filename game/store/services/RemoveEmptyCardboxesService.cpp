/*
 * Trashes each listed box that reports it can be trashed, then has the environment save the box
 * list; CanRun looks for at least one such box.
 */
#include "game/store/services/RemoveEmptyCardboxesService.h"

#include <algorithm>

#include "game/store/boxes/CardboxGeneral.h"
#include "game/store/premises/Environment.h"

namespace game {

bool RemoveEmptyCardboxesService::CanRun() {
    const Environment* env = Environment::Instance();
    if (!env) return false;
    const auto boxes = env->GetAllCardboxes();
    return std::any_of(boxes.begin(), boxes.end(), [](CardboxGeneral* b) { return b->CanBeTrashed(); });
}

void RemoveEmptyCardboxesService::StartService() {
    Environment* env = Environment::Instance();
    if (!env) return;
    for (CardboxGeneral* box : env->GetAllCardboxes())
        if (box->CanBeTrashed()) box->TrashIt(nullptr);
    // One save request after the loop covers the boxes trashed in it.
    env->SaveCardboxes(false);
}

}  // namespace game
