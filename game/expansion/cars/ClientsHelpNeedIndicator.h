#pragma once
// A lamp in the store that blinks, half a second lit and half a second dark, while vehicle
// buyers are in the store, so the player knows someone waits at a vehicle; it goes dark
// when the last one leaves. It listens to the buyers' count from the start of the scene
// and starts dark, whoever is already in, until the count next changes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/expansion/cars/HelpTypes.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

class ClientsHelpNeedIndicator : public engine::Component {
    ENGINE_COMPONENT(ClientsHelpNeedIndicator)
public:
    enum class BlinkingTypes { ForVehicles = 0 };
    static constexpr float blinkHalfPeriod = 0.5f;

    HelpTypes helpType = HelpTypes::VehicleSell;
    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> material;
    engine::Color enabledColor{1, 0.55f, 0.1f, 1};
    engine::Color suppliesLeftColor{1, 1, 0, 1};
    engine::Color disabledColor{0.25f, 0.25f, 0.25f, 1};
    engine::Sequence blinkingSequence;
    BlinkingTypes blinkingType = BlinkingTypes::ForVehicles;

    void Configure(engine::Fields& f) override;

    void OnVehicleClientsCountChanged();
    bool TryStartBlinkingForClientHelp();
    void StartBlinking();
    void StopBlinking();
    void SetEnabledColor();
    void SetDisabledColor();
    void CheckStartSupplyLeftBlinking() {}
    bool IsBlinking() const;
    // The colour the lamp shows now.
    engine::Color CurrentColor() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetColor(const engine::Color& c);
    bool subscribed_ = false;
};

}  // namespace game
