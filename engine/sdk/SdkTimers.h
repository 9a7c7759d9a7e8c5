#pragma once
// Timed callbacks for the local SDK stand-ins and the adapters over them (retries, grace
// times), in unscaled engine seconds (an ad pauses the game's clock, not its own). They
// ride the main-thread queue: while anything is waiting, a pump re-posts itself once a
// frame, so a callback always runs at the start of a later frame, like a real SDK's, and
// no scene has to host the SDKs.
#include <functional>
#include <memory>
#include <type_traits>

namespace engine::sdk {

class SdkTimers {
public:
    // seconds <= 0 runs at the next frame start.
    static void After(float seconds, std::function<void()> fn);
    // Skipped when the owner's token has gone (the SDK object was replaced meanwhile).
    static void After(float seconds, const std::shared_ptr<void>& owner, std::function<void()> fn);
    // Wraps a callback handed elsewhere so it does nothing once the owner's token has gone.
    template <class... A>
    static std::function<void(A...)> Guard(const std::shared_ptr<void>& owner,
                                           std::type_identity_t<std::function<void(A...)>> fn) {
        return [weak = std::weak_ptr<void>(owner), fn = std::move(fn)](A... a) {
            if (!weak.expired()) fn(a...);
        };
    }
    static int Pending();
    // Drops everything waiting (tests, a new run).
    static void Clear();
};

}  // namespace engine::sdk
