/*
 * Answers questions about a template from its JSON alone, without building any object. The
 * component check looks through a template's own list first and then follows its "template" key to
 * the one it builds on.
 */
#include "engine/core/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {
// Ends the recursion: a template that names itself is looked at 16 times, at depths 0 to 15, and
// then counts as not having the component.
constexpr int kMaxTemplateDepth = 16;

bool HasComponent(const nlohmann::json* j, std::string_view typeName, int depth) {
    if (!j || !j->is_object() || depth >= kMaxTemplateDepth) return false;
    if (const auto comps = j->find("components"); comps != j->end() && comps->is_array())
        for (const auto& c : *comps) {
            const auto type = c.is_object() ? c.find("type") : c.end();
            if (type == c.end() || !type->is_string()) continue;
            const std::string name = type->get<std::string>();
            if (name == typeName) return true;
            // A type derived from the one asked for answers for it; a bare instance, never
            // attached to an object, tells.
            const auto probe = ComponentRegistry::Create(name);
            if (probe && ComponentRegistry::IsA(probe.get(), typeName)) return true;
        }
    const auto base = j->find("template");
    return base != j->end() && base->is_string() &&
           HasComponent(Resources::LoadJson(base->get<std::string>()), typeName, depth + 1);
}
}  // namespace

bool Prefab::RootHasComponent(std::string_view typeName) const { return HasComponent(data(), typeName, 0); }

const nlohmann::json* Prefab::data() const { return name_.empty() ? nullptr : Resources::LoadJson(name_); }

// Null gives the empty prefab; any other value that is not a string makes get throw.
void from_json(const nlohmann::json& j, Prefab& p) { p = j.is_null() ? Prefab() : Prefab(j.get<std::string>()); }
void to_json(nlohmann::json& j, const Prefab& p) { j = p.name(); }

}  // namespace engine
