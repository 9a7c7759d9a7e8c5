#pragma once
// The player's action set "Inputs", built from its embedded description: the map
// "Player" with the pass-through actions "Move" and "Rotate". The gamepad sticks are
// bound the other way round from the usual convention (the right stick moves, the left
// stick turns), because the on-screen controls write into those two virtual sticks.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/input/InputActionAsset.h"
#include "game/player/IPlayerActions.h"

namespace game {

class Inputs {
public:
    // The action description, as the input platform's action-asset text.
    static std::string_view Description();

    // Throws when the description lacks the map or one of its actions: the embedded
    // text is ours, so that is a build fault and not a state to run in.
    Inputs();
    ~Inputs();
    Inputs(const Inputs&) = delete;
    Inputs& operator=(const Inputs&) = delete;

    // Destroys the action set (and every callback subscription on it).
    void Dispose();

    // What the action set offers, forwarded.
    bool Contains(const engine::input::InputAction* action) const { return asset && asset->Contains(action); }
    void Enable() {
        if (asset) asset->Enable();
    }
    void Disable() {
        if (asset) asset->Disable();
    }
    bool enabled() const { return asset && asset->enabled(); }
    engine::input::InputAction* FindAction(std::string_view nameOrId) const {
        return asset ? asset->FindAction(nameOrId) : nullptr;
    }
    const std::vector<std::unique_ptr<engine::input::InputActionMap>>* actionMaps() const {
        return asset ? &asset->actionMaps() : nullptr;
    }
    std::vector<engine::input::InputBinding> bindings() const;

    // A light view on the "Player" map.
    class PlayerActions {
    public:
        explicit PlayerActions(Inputs* wrapper) : m_Wrapper(wrapper) {}
        engine::input::InputAction* Move() const { return m_Wrapper->m_Player_Move; }
        engine::input::InputAction* Rotate() const { return m_Wrapper->m_Player_Rotate; }
        engine::input::InputActionMap* Get() const { return m_Wrapper->m_Player; }
        void Enable() { Get()->Enable(); }
        void Disable() { Get()->Disable(); }
        bool enabled() const { return Get()->enabled(); }
        void AddCallbacks(IPlayerActions* instance);
        void RemoveCallbacks(IPlayerActions* instance);
        void SetCallbacks(IPlayerActions* instance);

    private:
        Inputs* m_Wrapper;
    };
    PlayerActions Player() { return PlayerActions(this); }

    std::unique_ptr<engine::input::InputActionAsset> asset;
    engine::input::InputActionMap* m_Player = nullptr;
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    engine::input::InputAction* m_Player_Move = nullptr;
    engine::input::InputAction* m_Player_Rotate = nullptr;

private:
    struct Subscription {
        IPlayerActions* instance;
        std::vector<std::pair<engine::Event<const engine::input::CallbackContext&>*, engine::EventToken>> tokens;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace game
