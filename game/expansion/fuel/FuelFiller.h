#pragma once
// A client car's fuel flap: tapped once the player holds the nozzle, it opens; tapped
// again, the nozzle goes in, the close-up camera comes on and the fuelling starts. The
// car tells it which fuel is wanted and handles the end of the fuelling.
#include <vector>

#include "engine/core/Object.h"
#include "game/expansion/cars/ClientCar.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "game/expansion/fuel/FuelingMinigameManager.h"
#include "game/interaction/Interactable.h"

namespace engine {
class LineRenderer;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class FuelType;

class FuelFiller : public Interactable {
    ENGINE_COMPONENT(FuelFiller)
public:
    struct RendererToMaterialPair {
        engine::Ref<engine::MeshRenderer> MeshRenderer;
        int MaterialIndex = 0;
    };
    struct Pistol {
        std::vector<const game::FuelType*> AcceptableFuelTypes;
        engine::Ref<engine::GameObject> PistolObject;
        engine::Ref<engine::GameObject> End;
        engine::Ref<engine::LineRenderer> Line;
    };
    static constexpr float flapOpenAngle = -130.f;
    static constexpr float flapTweenTime = 0.3f;

    std::vector<RendererToMaterialPair> pairs;
    engine::Ref<engine::GameObject> flap;
    engine::Ref<engine::GameObject> arrow;
    std::vector<Pistol> pistols;
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> lineEndPoint;
    bool IsOpen = false;
    engine::Ref<game::ClientCar> clientCar;
    const game::FuelType* fuelType = nullptr;
    // Raised when the nozzle goes in: the car takes the player off its pump.
    engine::Event<> OnPistolPutIn;
    // The car's end of the fuelling.
    FuelingMinigameManager::FinishHandler finishHandler;

    void Configure(engine::Fields& f) override;

    void Initialize(game::ClientCar* car, const std::shared_ptr<engine::Material>& material,
                    engine::GameObject* lineEnd);
    void Initialize(game::ClientCar* car, const std::shared_ptr<engine::Material>& material);
    void SetIsOpen(bool value, bool instant);
    void SetFuelType(const game::FuelType* fuel) { fuelType = fuel; }
    void SetCanInteract(bool value) { CanInteract = value; }
    void SetArrowActive(bool value);
    void SetPistolActive(bool value);
    void OnPickupFuelingPistol();
    void OnPickdownFuelingPistol();
    void OnFuelingFinish();
    void OnInteractionAction(InteractionSystem* context) override;

protected:
    void Awake() override;

private:
    void SetCameraActive(bool value);
    struct Content {
        std::vector<engine::Ref<engine::MeshRenderer>> renderers;
        std::vector<int> indices;
        std::vector<engine::Ref<engine::GameObject>> objects, ends;
        std::vector<engine::Ref<engine::LineRenderer>> lines;
        std::vector<std::vector<int>> fuels;
    } content_;
    engine::Tween flapTween_;
};

}  // namespace game
