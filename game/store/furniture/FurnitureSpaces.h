#pragma once
// A zone of the store (a trigger collider on the special-space layer) where furniture
// restricted to that kind of space may stand: the kitchen's machines, for one.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace game {

enum class SpecialSpaceTypes { None = 0, Restaurant = 1, Kitchen = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(SpecialSpaceTypes, {{SpecialSpaceTypes::None, "None"},
                                                 {SpecialSpaceTypes::Restaurant, "Restaurant"},
                                                 {SpecialSpaceTypes::Kitchen, "Kitchen"}})

class SpecialSpace : public engine::Component {
    ENGINE_COMPONENT(SpecialSpace)
public:
    SpecialSpaceTypes SpaceType() const { return spaceType_; }
    void SetSpaceType(SpecialSpaceTypes type) { spaceType_ = type; }
    void Configure(engine::Fields& f) override;

private:
    SpecialSpaceTypes spaceType_ = SpecialSpaceTypes::None;
};

}  // namespace game
