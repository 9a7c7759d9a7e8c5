#pragma once
// A named group of actions ("Player") enabled and disabled together.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine::input {

class InputActionAsset;

class InputActionMap {
public:
    InputActionMap(std::string name, std::string id) : name_(std::move(name)), id_(std::move(id)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset* asset() const { return asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    // Every binding of the map, in the description's order.
    std::vector<InputBinding> bindings() const;

    InputAction* AddAction(std::string name, std::string id, InputActionType type, std::string expectedControlType);
    // By name (without regard to case) or by id; nullptr when absent.
    InputAction* FindAction(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    // True when every action of the map is enabled.
    bool enabled() const;

private:
    friend class InputActionAsset;
    std::string name_, id_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine::input
