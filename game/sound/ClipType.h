#pragma once
// The kinds of sound and, per kind, the clip numbers game code asks for. Every value of
// the four clip enumerations is the position of its clip in the bank of its kind, so the
// clip lists of the scene's banks follow these orders and the values never change.
#include <optional>
#include <string_view>

namespace game {

// The bank kind.
enum class ClipType { MUSIC = 0, WALK = 1, PLAYER = 2, GAMEPLAY = 3, UI_EFFECT = 4 };

enum class UIClipType { TERMINAL_CLICK = 0, CLICK = 1, SHOW_SHOP = 2, NOTIFICATION = 3, COMPLETED = 4, WRONG = 5 };

enum class PlayerEffect {
    OPEN = 0,
    THROW = 1,
    PUT_ON_SHELF = 2,
    DROP = 3,
    SCAN = 4,
    CASHIER_DRAWER = 5,
    PAYMENT_OK = 6,
    PAYMENT_WRONG = 7,
    BILL = 8,
    COIN = 9,
    PICK_UP = 10,
    TERMINAL_START = 11,
};

enum class GameplayEffect { PUT_ON_CHECKOUT = 0, TUTORIAL_DONE = 1 };

enum class MusicType { DEFAULT = 0, LEVEL1 = 1 };

inline const char* ToString(ClipType t) {
    switch (t) {
        case ClipType::MUSIC: return "MUSIC";
        case ClipType::WALK: return "WALK";
        case ClipType::PLAYER: return "PLAYER";
        case ClipType::GAMEPLAY: return "GAMEPLAY";
        case ClipType::UI_EFFECT: return "UI_EFFECT";
    }
    return "?";
}

// Scene content names a bank's kind by its name or its number.
inline std::optional<ClipType> ParseClipType(std::string_view name) {
    for (const ClipType t :
         {ClipType::MUSIC, ClipType::WALK, ClipType::PLAYER, ClipType::GAMEPLAY, ClipType::UI_EFFECT})
        if (name == ToString(t)) return t;
    return std::nullopt;
}

}  // namespace game
