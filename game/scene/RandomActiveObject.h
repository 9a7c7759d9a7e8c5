#pragma once
// When the scene starts, shows one of its objects, drawn at random, and hides the rest.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class RandomActiveObject : public engine::Component {
    ENGINE_COMPONENT(RandomActiveObject)
public:
    std::vector<engine::Ref<engine::GameObject>> objects;

    void Configure(engine::Fields& f) override;
    std::string ContentProblem() const;

protected:
    void Start() override;
};

}  // namespace game
