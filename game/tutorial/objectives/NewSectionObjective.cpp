#include "game/tutorial/objectives/NewSectionObjective.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/SectionData.h"
#include "game/store/premises/Environment.h"
#include "game/store/premises/Store.h"

namespace game {

void NewSectionObjective::SetActive() {
    PlayerObjective::SetActive();
    if (Environment* env = Environment::Instance(); env && env->Store)
        env->Store->OnNewSectionBought.Add(this, &NewSectionObjective::OnNewSectionBought);
    // A store whose every section is owned has none left to buy: the step would never pass
    // and the steps after it would never come.
    ScheduleDelayedCheck([] { return AllSectionsOwned(); });
}

bool NewSectionObjective::AllSectionsOwned() {
    const Environment* env = Environment::Instance();
    if (!env || !env->Store) return false;
    const auto& sections = env->Store->AllSections;
    return std::all_of(sections.begin(), sections.end(), [](const SectionData* s) { return !s || s->IsUnlocked(); });
}

void NewSectionObjective::HandleDone() {
    PlayerObjective::HandleDone();
    if (Environment* env = Environment::Instance(); env && env->Store)
        env->Store->OnNewSectionBought.Remove(this, &NewSectionObjective::OnNewSectionBought);
}

void NewSectionObjective::OnNewSectionBought() { NotifyDone(); }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::NewSectionObjective)
