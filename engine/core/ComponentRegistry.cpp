/*
 * Maps class names to factories and type tests, filled by Register and read by name.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on first use, because registrations run during static initialization, whose order across
// source files is not fixed.
std::map<std::string, ComponentRegistry::Entry, std::less<>>& Table() {
    static std::map<std::string, ComponentRegistry::Entry, std::less<>> t;
    return t;
}
}  // namespace

void ComponentRegistry::Add(Entry e) {
    auto name = e.name;
    // A name registered twice keeps the later entry.
    Table()[name] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Entry* e = Find(name);
    if (!e || !e->create) return nullptr;
    return e->create();
}

bool ComponentRegistry::IsA(const Component* c, std::string_view name) {
    if (!c) return false;
    const Entry* e = Find(name);
    // Registered names match subclasses too, through dynamic_cast; an unregistered name matches
    // only the exact declared one.
    return e ? e->isA(c) : std::string_view(c->TypeName()) == name;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, e] : Table()) out.push_back(n);
    return out;
}

}  // namespace engine
