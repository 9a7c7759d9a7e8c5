#pragma once
// Checks of our own invariants: what the code itself keeps true (a registry entry per
// collider, a queue slot per waiting customer), never what content, a save or the player
// can make false; those are handled where they come in. A failed check names itself and
// ends the program, in builds without NDEBUG (the sanitized tree, a debug build); the
// default build compiles it out, so a check may cost what it needs.
#include <source_location>

namespace engine {
[[noreturn]] void AssertionFailed(const char* condition, const std::source_location& where);
}  // namespace engine

#ifdef NDEBUG
#define ENGINE_ASSERT(condition) ((void)0)
#else
#define ENGINE_ASSERT(condition) \
    ((condition) ? (void)0 : ::engine::AssertionFailed(#condition, std::source_location::current()))
#endif
