#pragma once
// Waits until an object of a kind stands under a parent (a delivered box, say): the tree
// is looked at a few times a second, not every frame.
#include <string>

#include "engine/core/Object.h"
#include "game/tutorial/PlayerObjective.h"

namespace game {

class HasObjectsOfType : public PlayerObjective {
    ENGINE_COMPONENT(HasObjectsOfType)
public:
    engine::Ref<engine::GameObject> Parent;
    // "TypeName" in content; the member cannot take the name, which every component has for its class.
    std::string typeName = "Cardbox";
    float timeoutCheck = 0.3f;
    bool checking = false;
    std::string typeToCheck;
    float lastCheckTime = 0.f;

    void Configure(engine::Fields& f) override;
    void SetActive() override;
    void HandleDone() override;
    std::string ContentError() const override;
    // Some object of the tree carries a component of the kind.
    static bool TreeHasType(engine::GameObject* root, const std::string& type);

protected:
    void Update() override;
};

}  // namespace game
