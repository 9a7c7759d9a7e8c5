/*
 * Turns a button click into game calls chosen by name in content. Configure keeps the names that
 * kCalls lists, Awake hooks Invoke to the button on the same object, and Invoke matches each kept
 * name to its target.
 */
#include "game/ui/ButtonCall.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/ui/BaseUIScreen.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/checkout/GiveChangeScreen.h"
#include "game/ui/checkout/TerminalScreen.h"

namespace game {
namespace {
// A new name needs an entry here, a higher count and a branch in Invoke, which passes over a name
// it does not match. A count above the number of entries would leave empty views at the end, and
// an empty name would then pass as known.
constexpr std::array<std::string_view, 9> kCalls = {
    "GameManager.EndDay",           "GameManager.CofirmWelcomeMessage", "GameManager.ShowInGame",
    "GameManager.ShowTutorial",     "MainUIManager.ShowSettings",       "Screen.Hide",
    "GiveChangeScreen.ResetChange", "GiveChangeScreen.CofirmChange",    "TerminalScreen.ConfirmPayment"};
}  // namespace

bool ButtonCall::IsKnownCall(const std::string& name) {
    return std::find(kCalls.begin(), kCalls.end(), name) != kCalls.end();
}

void ButtonCall::Configure(engine::Fields& f) {
    std::vector<std::string> read;
    f("calls", read);
    // Reading the fields again replaces the list instead of adding to it.
    calls.clear();
    for (auto& c : read) {
        // The name is moved only when it is kept, so the error below can still print it.
        if (IsKnownCall(c)) calls.push_back(std::move(c));
        else engine::Log::Error("{}: unknown button call {}", gameObject()->name(), c);
    }
}

void ButtonCall::Awake() {
    button_ = GetComponent<engine::ui::Button>();
    if (button_) button_->onClick.Add(this, [this] { Invoke(); });
}

void ButtonCall::Invoke() {
    GameManager* gm = GameManager::Instance();
    for (const std::string& c : calls) {
        if (c == "Screen.Hide") {
            // The search is for the base class and Hide is virtual, so a screen's own Hide runs.
            if (auto* screen = gameObject()->GetComponentInParent<BaseUIScreen>(true)) screen->Hide();
        } else if (c == "GiveChangeScreen.ResetChange" || c == "GiveChangeScreen.CofirmChange") {
            if (auto* screen = gameObject()->GetComponentInParent<GiveChangeScreen>(true)) {
                if (c == "GiveChangeScreen.ResetChange") screen->ResetChange();
                else screen->CofirmChange();
            }
        } else if (c == "TerminalScreen.ConfirmPayment") {
            if (auto* screen = gameObject()->GetComponentInParent<TerminalScreen>(true)) screen->ConfirmPayment();
        } else if (c == "MainUIManager.ShowSettings") {
            if (gm && gm->mainUIManager) gm->mainUIManager->ShowSettings();
        } else if (!gm) {
            // The branches below use the manager untested, so this check must stay ahead of them.
            // The screen calls above it do not need a manager.
            engine::Log::Warning("{}: no game manager for {}", gameObject()->name(), c);
        } else if (c == "GameManager.EndDay") {
            gm->EndDay();
        } else if (c == "GameManager.CofirmWelcomeMessage") {
            gm->CofirmWelcomeMessage();
        } else if (c == "GameManager.ShowInGame") {
            gm->ShowInGame();
        } else if (c == "GameManager.ShowTutorial") {
            gm->ShowTutorial();
        }
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ButtonCall)
