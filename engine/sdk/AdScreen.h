#pragma once
// The full-screen ad placeholder of the local ad networks: at most one at a time, with a
// countdown; it closes by itself when the countdown ends (headless runs have nobody to
// press close) or when the window's close button calls PressClose. The window draws
// Current() as a full-screen panel with the seconds left and a close button, and while
// it shows, touches and clicks go to that button alone, never to the game below.
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

struct AdPlaceholder {
    std::string network;
    std::string unitId;
    AdFormat format = AdFormat::Unknown;
    float duration = 0.f;
    float startedAt = 0.f;  // unscaled engine seconds

    float SecondsLeft() const;
};

class AdScreen {
public:
    // watchedToEnd is true when the countdown ran out, false when closed early.
    using ClosedCallback = std::function<void(bool watchedToEnd)>;

    static bool IsShowing();
    static const AdPlaceholder* Current();
    // The window's close button.
    static void PressClose();

    // The close button's square on a screen of width x height pixels, top-left origin:
    // x, y of its top-left corner and its side.
    struct Square {
        float x = 0, y = 0, side = 0;
        bool Contains(float px, float py) const { return px >= x && px <= x + side && py >= y && py <= y + side; }
    };
    static Square CloseButton(int width, int height);
    // A press released at (x, y) on such a screen: closes the ad when it lands on the
    // close button. True when it did.
    static bool TapAt(float x, float y, int width, int height);

    // For the ad SDK stand-ins. False when another ad is on screen.
    static bool Begin(AdPlaceholder placeholder, ClosedCallback onClosed);
    // Takes the placeholder down without a close notice (tests, a new run).
    static void Reset();
};

}  // namespace engine::sdk
