#pragma once
// An action set built from its JSON description:
//   { "name": "Inputs",
//     "maps": [ { "name": "Player", "id": "...",
//                 "actions": [ { "name": "Move", "type": "PassThrough", "id": "...",
//                                "expectedControlType": "Vector2" } ],
//                 "bindings": [ { "name": "", "id": "...", "path": "<Gamepad>/rightStick",
//                                 "action": "Move", "isComposite": false,
//                                 "isPartOfComposite": false } ] } ],
//     "controlSchemes": [] }
// A composite binding ("path": "2DVector", "isComposite": true) is followed by its parts
// ("name": "up" | "down" | "left" | "right", "isPartOfComposite": true).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputActionMap.h"

namespace engine::input {

class InputActionAsset {
public:
    InputActionAsset() = default;
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // nullptr (logged) when the description cannot be read.
    static std::unique_ptr<InputActionAsset> FromJson(const nlohmann::json& description);
    static std::unique_ptr<InputActionAsset> FromJsonText(std::string_view text);

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    // "Map/Action", or an action name looked up in every map.
    InputAction* FindAction(std::string_view path) const;
    bool Contains(const InputAction* action) const;

    void Enable();
    void Disable();
    bool enabled() const;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine::input
