#pragma once
// A finished workshop job: what the part cost, what the job brings in and the profit, the
// one raise of the income by a tenth for premium currency, and the claim.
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

class JobClient;

class ClaimJobScreen : public BaseUIScreen {
    ENGINE_COMPONENT(ClaimJobScreen)
public:
    static constexpr int UpgradeOfferPremiumCost = 2;
    static constexpr int UpgradeOfferPercentBonus = 10;

    struct Context {
        engine::Ref<game::JobClient> JobClient;
    };

    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::Text> costText;
    engine::Ref<engine::ui::Text> offerText;
    engine::Ref<engine::ui::Text> profitText;
    engine::Ref<engine::ui::Text> upgradeOfferButtonText;
    engine::Ref<engine::GameObject> upgradeOfferButton;
    Context context;
    // The claim; bound at creation, as the raise is.
    engine::Ref<engine::ui::Button> claimButton;

    void Configure(engine::Fields& f) override;

    void SetContext(JobClient* client);
    void Render();
    void OnUpgradeOffer();
    void OnClaim();

protected:
    void Awake() override;
};

}  // namespace game
