#pragma once
// The talk with a vehicle buyer: the buyer's offer for the vehicle, what the vehicle cost
// (its box price), the profit in the colour of its sign, the one raise of the offer for
// premium currency, and the answers. It redraws wholly from its context, and it never
// draws for a vehicle that is gone: the talk then ends as the buyer leaves.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class NegotiationsClient;
class Vehicle;

class NegotiationsScreen : public BaseUIScreen {
    ENGINE_COMPONENT(NegotiationsScreen)
public:
    struct Context {
        engine::Ref<game::NegotiationsClient> NegotiationsClient;
        engine::Ref<game::Vehicle> Vehicle;
    };

    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::Text> costText;
    engine::Ref<engine::ui::Text> offerText;
    engine::Ref<engine::ui::Text> profitText;
    engine::Ref<engine::ui::Text> upgradeOfferButtonText;
    engine::Color badProfitColor{0.9f, 0.3f, 0.25f, 1};
    engine::Color normalProfitColor{1, 1, 1, 1};
    engine::Color goodProfitColor{0.3f, 0.85f, 0.4f, 1};
    engine::Ref<engine::GameObject> upgradeOfferButton;
    Context context;
    int upgradeOfferPremiumCost = 2;
    // The three answers; bound at creation.
    engine::Ref<engine::ui::Button> acceptButton;
    engine::Ref<engine::ui::Button> rejectButton;

    void Configure(engine::Fields& f) override;

    void SetContext(NegotiationsClient* client, Vehicle* vehicle);
    void Render();
    void OnAccept();
    void OnReject();
    void OnUpgradeOffer();

    // The vehicle's cost as the screen counts it: the box price with the cents dropped.
    static int CostOf(const Vehicle* vehicle);
    // floor((percent / 100 + 1) x offer) in single precision, as the raise pays it.
    static int RaisedOffer(int offer, int percent);

protected:
    void Awake() override;

private:
    void CloseWithoutBuyer();
};

}  // namespace game
