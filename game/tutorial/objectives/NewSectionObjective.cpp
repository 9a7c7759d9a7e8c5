#include "game/tutorial/objectives/NewSectionObjective.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"

namespace game {

void NewSectionObjective::SetActive() {
    PlayerObjective::SetActive();
    if (Environment* env = Environment::Instance(); env && env->Store)
        env->Store->OnNewSectionBought.Add(this, &NewSectionObjective::OnNewSectionBought);
}

void NewSectionObjective::HandleDone() {
    PlayerObjective::HandleDone();
    if (Environment* env = Environment::Instance(); env && env->Store)
        env->Store->OnNewSectionBought.Remove(this, &NewSectionObjective::OnNewSectionBought);
}

void NewSectionObjective::OnNewSectionBought() { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::NewSectionObjective)
