#pragma once
// The countdown over a client whose vehicle is being repaired: the job's repair time left,
// as minutes and seconds.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel3D;
}

namespace game {

struct ActiveJobDatabox;

class ClientWaitForJobCompleteTimer : public engine::Component {
    ENGINE_COMPONENT(ClientWaitForJobCompleteTimer)
public:
    engine::Ref<engine::TextLabel3D> text;
    std::shared_ptr<ActiveJobDatabox> activeJobDatabox;

    void Configure(engine::Fields& f) override;

    void SetTrackedJob(std::shared_ptr<ActiveJobDatabox> job);
    // Whole seconds left as two-digit minutes and seconds: 245.7 -> "04:05"; never below 0.
    static std::string Countdown(float seconds);

protected:
    void Update() override;
};

}  // namespace game
