#pragma once
// Work finished on other threads (downloads, cloud synchronisation) hands its result
// to the main thread through this queue; the scene drains it at the start of a frame.
#include <functional>

namespace engine {

class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> fn);
    // Runs what was posted before the call; work posted meanwhile waits for the next drain.
    static int Drain();
    static bool HasPending();
};

}  // namespace engine
