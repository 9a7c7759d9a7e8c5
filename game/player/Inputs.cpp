/*
 * Builds the action set from embedded JSON and connects receivers to its Move and Rotate actions.
 * The constructor parses the text and looks up the map and both actions; these are plain pointers
 * into the asset, which alone owns them. PlayerActions keeps no state besides its pointer to
 * Inputs, so every view returned by Player() works on the same receiver list and subscriptions.
 * For each receiver, one entry in the list and one Subscription with its event tokens are added
 * and removed together.
 */
#include "game/player/Inputs.h"

#include <algorithm>
#include <stdexcept>

namespace game {

// The constructor finds the map and the actions by the names written here, and each binding refers
// to its action by name, so a rename must be made in all these places. The text has static
// storage, so the returned view stays valid.
std::string_view Inputs::Description() {
    static constexpr std::string_view kText = R"json({
    "name": "Inputs",
    "maps": [
        {
            "name": "Player",
            "id": "6f3c1a52-9a0e-4d2b-8f11-2b7d5c1e0a01",
            "actions": [
                { "name": "Move", "type": "PassThrough", "id": "0c8e2f7a-53d1-4b6e-9a4c-7e1f2d3b4a02",
                  "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false },
                { "name": "Rotate", "type": "PassThrough", "id": "b71d4e90-2c3a-4f5e-8d6b-1a9c0e2f3b03",
                  "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false }
            ],
            "bindings": [
                { "name": "", "id": "e2a4c6d8-1b3f-4a5c-9e7d-0f2b4d6a8c04", "path": "<Gamepad>/rightStick",
                  "interactions": "", "processors": "", "groups": "", "action": "Move",
                  "isComposite": false, "isPartOfComposite": false },
                { "name": "WASD", "id": "f1b3d5e7-2c4a-4b6d-8f0e-1a3c5e7b9d05", "path": "2DVector",
                  "interactions": "", "processors": "", "groups": "", "action": "Move",
                  "isComposite": true, "isPartOfComposite": false },
                { "name": "up", "id": "a0c2e4f6-3d5b-4c7e-9a1f-2b4d6f8a0c06", "path": "<Keyboard>/w",
                  "interactions": "", "processors": "", "groups": "", "action": "Move",
                  "isComposite": false, "isPartOfComposite": true },
                { "name": "down", "id": "b1d3f5a7-4e6c-4d8f-8b2a-3c5e7a9b1d07", "path": "<Keyboard>/s",
                  "interactions": "", "processors": "", "groups": "", "action": "Move",
                  "isComposite": false, "isPartOfComposite": true },
                { "name": "left", "id": "c2e4a6b8-5f7d-4e9a-9c3b-4d6f8b0c2e08", "path": "<Keyboard>/a",
                  "interactions": "", "processors": "", "groups": "", "action": "Move",
                  "isComposite": false, "isPartOfComposite": true },
                { "name": "right", "id": "d3f5b7c9-6a8e-4f0b-8d4c-5e7a9c1d3f09", "path": "<Keyboard>/d",
                  "interactions": "", "processors": "", "groups": "", "action": "Move",
                  "isComposite": false, "isPartOfComposite": true },
                { "name": "", "id": "e4a6c8d0-7b9f-4a1c-9e5d-6f8b0d2e4a10", "path": "<Gamepad>/leftStick",
                  "interactions": "", "processors": "", "groups": "", "action": "Rotate",
                  "isComposite": false, "isPartOfComposite": false }
            ]
        }
    ],
    "controlSchemes": []
})json";
    return kText;
}

Inputs::Inputs() : asset(engine::input::InputActionAsset::FromJsonText(Description())) {
    // Each lookup is checked before the next one uses its result. When a check throws, the
    // destructor does not run, but the asset is still freed by its unique_ptr.
    if (!asset) throw std::runtime_error("the Inputs description cannot be read");
    m_Player = asset->FindActionMap("Player");
    if (!m_Player) throw std::runtime_error("the Inputs description has no map Player");
    m_Player_Move = m_Player->FindAction("Move");
    m_Player_Rotate = m_Player->FindAction("Rotate");
    if (!m_Player_Move || !m_Player_Rotate) throw std::runtime_error("the Player map lacks Move or Rotate");
}

Inputs::~Inputs() { Dispose(); }

// Handlers are removed first, because the stored event pointers lead into actions owned by the
// asset; the asset is therefore released last. A second call, such as the destructor's after an
// explicit Dispose, finds nothing left to do.
void Inputs::Dispose() {
    for (auto& s : subscriptions_)
        for (auto& [event, token] : s.tokens) event->Remove(token);
    subscriptions_.clear();
    m_PlayerActionsCallbackInterfaces.clear();
    m_Player = nullptr;
    m_Player_Move = m_Player_Rotate = nullptr;
    asset.reset();
}

// Returns copies, map by map, so changing them does not alter the action set. After Dispose the
// list is empty.
std::vector<engine::input::InputBinding> Inputs::bindings() const {
    std::vector<engine::input::InputBinding> out;
    if (!asset) return out;
    for (const auto& map : asset->actionMaps())
        for (auto& b : map->bindings()) out.push_back(b);
    return out;
}

void Inputs::PlayerActions::AddCallbacks(IPlayerActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    // Null is ignored, and so is a receiver already listed, which would otherwise be called twice
    // for every notice.
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end()) return;
    list.push_back(instance);
    Subscription s{instance, {}};
    // Two actions with three phases each make six handlers, and so six tokens, per receiver.
    for (auto* action : {Move(), Rotate()}) {
        const bool move = action == Move();
        for (auto* event : {&action->started, &action->performed, &action->cancelled}) {
            // The handler keeps the bare receiver pointer, so a receiver must be removed before it
            // is destroyed. The flag is captured by value: all three handlers of Rotate hold false
            // and call OnRotate.
            const engine::EventToken token = event->Add([instance, move](const engine::input::CallbackContext& c) {
                if (move) instance->OnMove(c);
                else instance->OnRotate(c);
            });
            s.tokens.emplace_back(event, token);
        }
    }
    m_Wrapper->subscriptions_.push_back(std::move(s));
}

void Inputs::PlayerActions::RemoveCallbacks(IPlayerActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    // An unknown receiver, or null, changes nothing.
    if (it == list.end()) return;
    list.erase(it);
    auto& subs = m_Wrapper->subscriptions_;
    for (auto s = subs.begin(); s != subs.end(); ++s) {
        if (s->instance != instance) continue;
        for (auto& [event, token] : s->tokens) event->Remove(token);
        subs.erase(s);
        // Leaving right after the erase matters, as it invalidates the iterator. One match is
        // enough, since AddCallbacks allows a receiver only one subscription.
        return;
    }
}

// Replaces all receivers with this one. The list is cleared before AddCallbacks, or a receiver
// already in it would be taken for a duplicate and end up without handlers. Passing null just
// removes everyone.
void Inputs::PlayerActions::SetCallbacks(IPlayerActions* instance) {
    for (auto& s : m_Wrapper->subscriptions_)
        for (auto& [event, token] : s.tokens) event->Remove(token);
    m_Wrapper->subscriptions_.clear();
    m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

}  // namespace game
