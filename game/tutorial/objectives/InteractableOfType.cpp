/*
 * Fills the base class's InteractObjects with the interactables of a named component type found
 * under Parent, then leaves taps, arrow and completion to InteractObjective. The base's Update
 * calls CollectTargets again once all those targets have gone.
 */
#include "game/tutorial/objectives/InteractableOfType.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/interaction/Interactable.h"

namespace game {

void InteractableOfType::Configure(engine::Fields& f) {
    InteractObjective::Configure(f);
    f("Parent", Parent)("TypeName", typeName);
}

std::string InteractableOfType::ContentError() const {
    if (!engine::ComponentRegistry::Find(typeName)) return "\"" + typeName + "\" is not a component type of the game";
    if (!Parent) return "it has no parent to look under";
    return {};
}

void InteractableOfType::SetActive() {
    engine::Log::Info("TypeName: {}", typeName);
    const engine::ComponentRegistry::Entry* type = engine::ComponentRegistry::Find(typeName);
    engine::Log::Info("objectType: {}", type ? type->name : std::string("none"));
    // Must come before the base SetActive, which subscribes to the list as it stands and passes
    // the step at once when it is empty.
    CollectTargets();
    InteractObjective::SetActive();
}

bool InteractableOfType::CollectTargets() {
    // Entries from content or from an earlier collection are thrown away.
    InteractObjects.clear();
    const engine::ComponentRegistry::Entry* type = engine::ComponentRegistry::Find(typeName);
    // An unknown type name leaves the list empty. Objects being destroyed are left out, as the
    // base would count them as gone straight away.
    if (type)
        for (engine::GameObject* go : ActiveTree(Parent.get()))
            for (const auto& c : go->components())
                if (type->isA(c.get()))
                    if (auto* interactable = dynamic_cast<Interactable*>(c.get()); interactable && !go->IsDestroying())
                        InteractObjects.emplace_back(interactable);
    return !InteractObjects.empty();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::InteractableOfType)
