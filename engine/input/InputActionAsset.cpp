/*
 * Builds a set of maps, actions and bindings from JSON and finds them again by name or id.
 * FromJsonText parses and hands over to FromJson, which returns a complete set or nothing, since
 * an exception on the way drops the half-built one. The set owns its maps and they own their
 * actions, so pointers from the lookups last only as long as the set. Enabling and disabling pass
 * down through the maps to each action.
 */
#include "engine/input/InputActionAsset.h"

#include <strings.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::input {
namespace {
// Ignores case and leaves out untouched when the name is unknown.
bool ParseType(const std::string& s, InputActionType& out) {
    if (strcasecmp(s.c_str(), "PassThrough") == 0) out = InputActionType::PassThrough;
    else if (strcasecmp(s.c_str(), "Value") == 0) out = InputActionType::Value;
    else if (strcasecmp(s.c_str(), "Button") == 0) out = InputActionType::Button;
    else return false;
    return true;
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const nlohmann::json& d) {
    // One handler catches both the throws below and those of the JSON library, such as a field of
    // the wrong type.
    try {
        auto asset = std::make_unique<InputActionAsset>();
        asset->name_ = d.value("name", std::string());
        const auto maps = d.find("maps");
        // A missing list is an error, while an empty one gives a set without maps.
        if (maps == d.end() || !maps->is_array()) throw std::invalid_argument("no list of maps");
        for (const auto& mj : *maps) {
            auto map = std::make_unique<InputActionMap>(mj.value("name", std::string()), mj.value("id", std::string()));
            // The set lives on the heap, so this back pointer stays right when the unique_ptr is
            // returned.
            map->asset_ = asset.get();
            // Actions come before bindings because each binding is attached by looking up its
            // action.
            for (const auto& aj : mj.value("actions", nlohmann::json::array())) {
                InputActionType type = InputActionType::Value;
                const std::string typeName = aj.value("type", std::string("Value"));
                if (!ParseType(typeName, type)) throw std::invalid_argument("unknown action type " + typeName);
                // Unlike the optional fields, a missing name throws and fails the whole
                // description.
                const std::string name = aj.at("name").get<std::string>();
                // The lookup ignores case and also matches ids, so "move" after "Move" is refused,
                // as is a name equal to an earlier action's id.
                if (map->FindAction(name)) throw std::invalid_argument("action " + name + " twice");
                map->AddAction(name, aj.value("id", std::string()), type,
                               aj.value("expectedControlType", std::string()));
            }
            for (const auto& bj : mj.value("bindings", nlohmann::json::array())) {
                InputBinding b;
                b.name = bj.value("name", std::string());
                b.id = bj.value("id", std::string());
                b.path = bj.value("path", std::string());
                b.action = bj.value("action", std::string());
                b.groups = bj.value("groups", std::string());
                b.interactions = bj.value("interactions", std::string());
                b.processors = bj.value("processors", std::string());
                b.isComposite = bj.value("isComposite", false);
                b.isPartOfComposite = bj.value("isPartOfComposite", false);
                InputAction* action = map->FindAction(b.action);
                // A binding without its action is logged and dropped; the rest of the set still
                // loads.
                if (!action) {
                    Log::Warning("input actions {}: binding {} names no action of map {}", asset->name_, b.path,
                                 map->name());
                    continue;
                }
                // Appending in file order keeps a composite's parts right behind it, as
                // InputAction::Compute expects.
                action->AddBinding(std::move(b));
            }
            asset->maps_.push_back(std::move(map));
        }
        return asset;
    } catch (const std::exception& e) {
        Log::Error("input actions cannot be read: {}", e.what());
        return nullptr;
    }
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJsonText(std::string_view text) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const nlohmann::json d = nlohmann::json::parse(text, nullptr, false);
    if (d.is_discarded()) {
        Log::Error("input actions cannot be read: not JSON");
        return nullptr;
    }
    return FromJson(d);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    // strcasecmp needs a terminated string, which a string_view does not promise. Names ignore
    // case, ids must match exactly, and the first match wins.
    const std::string key(nameOrId);
    for (const auto& m : maps_)
        if (strcasecmp(m->name().c_str(), key.c_str()) == 0 || (!m->id().empty() && m->id() == key)) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // "Player/Move" splits at 6 into map "Player" and action "Move". Once there is a slash, other
    // maps are not tried.
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        const InputActionMap* m = FindActionMap(path.substr(0, slash));
        return m ? m->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->FindAction(path)) return a;
    return nullptr;
}

// Compares addresses only and never follows the given pointer.
bool InputActionAsset::Contains(const InputAction* action) const {
    for (const auto& m : maps_)
        for (const auto& a : m->actions())
            if (a.get() == action) return true;
    return false;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
    // A set without maps counts as not enabled, and so does one holding a map without actions.
    if (maps_.empty()) return false;
    for (const auto& m : maps_)
        if (!m->enabled()) return false;
    return true;
}

}  // namespace engine::input
