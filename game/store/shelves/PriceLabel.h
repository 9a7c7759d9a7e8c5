#pragma once
// The price tag of a shelf (or of another priced thing): shows the player's price and
// opens the price editor when tapped.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/interaction/Interactable.h"

namespace engine {
class Collider;
class TextLabel3D;
}  // namespace engine

namespace game {

class Shelf;

class PriceLabel : public Interactable {
    ENGINE_COMPONENT(PriceLabel)
public:
    // Raised after every tap on any label.
    static inline engine::Event<> OnInteraction;
    // Every bound label, in binding order.
    static inline std::vector<engine::Ref<PriceLabel>> Instances;

    engine::Ref<engine::TextLabel3D> Price;
    engine::Ref<Shelf> currentShelf;
    engine::Ref<engine::Collider> collid;
    // Replaces opening the price editor when set.
    std::function<void()> OverridenOnInteractionAction;

    void Configure(engine::Fields& f) override;

    void Init(Shelf* shelf);
    void UpdatePrice(float value);
    void SetColliderEnabled(bool value);
    // "$" and two decimals above 0, "-" otherwise.
    static std::string FormatPrice(float value);
    void OnInteractionAction(InteractionSystem* context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
