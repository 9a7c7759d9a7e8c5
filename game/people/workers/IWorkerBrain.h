#pragma once
// What a worker does while it works, driven by its figure every frame.

namespace game {

class IWorkerBrain {
public:
    virtual ~IWorkerBrain() = default;
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void Tick() = 0;
    virtual void ResetTimer() = 0;
};

}  // namespace game
