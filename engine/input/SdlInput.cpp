/*
 * Translates SDL events into queued finger and key events. Touches are mapped from SDL's ids to
 * small indices that last from down to up, while the left mouse button acts as finger 0. Positions
 * are flipped to a bottom-left origin before they are queued, so the current screen height must be
 * set before events come in.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <cctype>
#include <string>
#include <unordered_map>

#include "engine/input/InputQueue.h"
#include "engine/core/Screen.h"

namespace engine::input {
namespace {
// Touch fingers get small indices of their own; 0 stays the mouse's.
std::unordered_map<SDL_FingerID, int>& TouchIndices() {
    static std::unordered_map<SDL_FingerID, int> indices;
    return indices;
}
// Whether a left press has been queued without its release; mouse motion counts as a finger move
// only in between.
bool g_mouseDown = false;

// Finds the index of a touch, or with create gives it the lowest free one from 1 up: if 1 and 3
// are taken, a new touch gets 2.
int IndexFor(SDL_FingerID id, bool create) {
    auto& m = TouchIndices();
    if (auto it = m.find(id); it != m.end()) return it->second;
    // Moves and ups ask without create, so a touch whose down was not seen yields -1 and is
    // dropped by the caller.
    if (!create) return -1;
    int index = 1;
    // The map has no order, so after each clash the scan starts over with the next index.
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [k, v] : m)
            if (v == index) {
                taken = true;
                ++index;
                break;
            }
    }
    m[id] = index;
    return index;
}

// Screen points run from the bottom-left corner, the window's from the top-left.
Vec2 FromWindow(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

// Control names as action descriptions write them.
std::string KeyName(SDL_Keycode k) {
    // SDL's keycodes for letters and digits are their ASCII values, so they run without gaps.
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    switch (k) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN: return "enter";
        case SDLK_KP_ENTER: return "numpadEnter";
        case SDLK_ESCAPE: return "escape";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_TAB: return "tab";
        case SDLK_LEFT: return "leftArrow";
        case SDLK_RIGHT: return "rightArrow";
        case SDLK_UP: return "upArrow";
        case SDLK_DOWN: return "downArrow";
        case SDLK_LSHIFT: return "leftShift";
        case SDLK_RSHIFT: return "rightShift";
        case SDLK_LCTRL: return "leftCtrl";
        case SDLK_RCTRL: return "rightCtrl";
        case SDLK_PERIOD: return "period";
        case SDLK_COMMA: return "comma";
        case SDLK_MINUS: return "minus";
        case SDLK_DELETE: return "delete";
        default: break;
    }
    // SDL places keypad 0 after keypad 9, so it cannot be part of this range.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return "numpad" + std::to_string(k - SDLK_KP_1 + 1);
    if (k == SDLK_KP_0) return "numpad0";
    // An empty name makes HandleSdlEvent ignore the key.
    return {};
}
}  // namespace

void SetScreenSize(int width, int height) { Screen::SetSize(width, height); }

void HandleSdlEvent(const SDL_Event& e) {
    // SDL gives touch positions as fractions of the window, so they are scaled by its size; mouse
    // positions are not. On 1280 x 720, a touch at (0.5, 0.25) is (640, 180) from the top and
    // (640, 540) after the flip.
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    switch (e.type) {
        case SDL_FINGERDOWN:
            InputQueue::FingerDown(IndexFor(e.tfinger.fingerId, true), FromWindow(e.tfinger.x * w, e.tfinger.y * h));
            break;
        case SDL_FINGERMOTION:
            if (const int i = IndexFor(e.tfinger.fingerId, false); i >= 0)
                InputQueue::FingerMove(i, FromWindow(e.tfinger.x * w, e.tfinger.y * h));
            break;
        case SDL_FINGERUP:
            if (const int i = IndexFor(e.tfinger.fingerId, false); i >= 0) {
                InputQueue::FingerUp(i, FromWindow(e.tfinger.x * w, e.tfinger.y * h));
                // Frees the index for the next touch, after the up that still needed it has been
                // queued.
                TouchIndices().erase(e.tfinger.fingerId);
            }
            break;
        // SDL also reports touches as mouse events; those are already fingers above.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !g_mouseDown) {
                g_mouseDown = true;
                InputQueue::FingerDown(0, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && g_mouseDown)
                InputQueue::FingerMove(0, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a press that was queued gets a release, so each mouse up has its down.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && g_mouseDown) {
                g_mouseDown = false;
                InputQueue::FingerUp(0, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats sent while a key is held are dropped, so a press gives one down.
            if (e.key.repeat == 0) {
                if (std::string name = KeyName(e.key.keysym.sym); !name.empty())
                    InputQueue::Key(std::move(name), e.type == SDL_KEYDOWN);
            }
            break;
        default: break;
    }
}

}  // namespace engine::input
