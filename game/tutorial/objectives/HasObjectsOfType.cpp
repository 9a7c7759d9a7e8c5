/*
 * Polls the active tree under Parent until some object carries a component of the named type, then
 * completes the step. SetActive turns the polling on through the checking flag, Update does the
 * spaced look-ups, and HandleDone turns it off.
 */
#include "game/tutorial/objectives/HasObjectsOfType.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/time/Time.h"

namespace game {

void HasObjectsOfType::Configure(engine::Fields& f) {
    PlayerObjective::Configure(f);
    f("Parent", Parent)("TypeName", typeName)("timeoutCheck", timeoutCheck);
}

std::string HasObjectsOfType::ContentError() const {
    if (!engine::ComponentRegistry::Find(typeName)) return "\"" + typeName + "\" is not a component type of the game";
    if (!Parent) return "it has no parent to look under";
    return {};
}

void HasObjectsOfType::SetActive() {
    typeToCheck = typeName;
    checking = true;
    PlayerObjective::SetActive();
}

void HasObjectsOfType::HandleDone() {
    PlayerObjective::HandleDone();
    checking = false;
}

bool HasObjectsOfType::TreeHasType(engine::GameObject* root, const std::string& type) {
    for (engine::GameObject* go : ActiveTree(root))
        if (go->GetComponentByName(type)) return true;
    return false;
}

void HasObjectsOfType::Update() {
    if (!checking) return;
    const float now = engine::Time::time();
    // With timeoutCheck at 0.3, a look at 10.0 seconds makes the next one wait for the first frame
    // after 10.3.
    if (now - lastCheckTime <= timeoutCheck) return;
    lastCheckTime = now;
    if (!TreeHasType(Parent.get(), typeToCheck)) return;
    // Cleared before notifying, so that no later frame looks again and completes the step twice.
    checking = false;
    NotifyDone();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::HasObjectsOfType)
