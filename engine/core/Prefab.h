#pragma once
// An object template of the game content, named like "_Prefabs/Box". Scene::Instantiate
// builds a copy of it.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // The template's JSON, loaded once from the content; nullptr when it is missing.
    const nlohmann::json* data() const;
    explicit operator bool() const { return !name_.empty() && data() != nullptr; }
    // Whether a copy's root would hold a component of the named type or of one derived
    // from it (the template's own components and those of the templates it builds on),
    // known without making the copy.
    bool RootHasComponent(std::string_view typeName) const;
    bool operator==(const Prefab& o) const { return name_ == o.name_; }

private:
    std::string name_;
};

void from_json(const nlohmann::json& j, Prefab& p);
void to_json(nlohmann::json& j, const Prefab& p);

}  // namespace engine
