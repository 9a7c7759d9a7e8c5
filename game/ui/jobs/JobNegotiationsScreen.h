#pragma once
// The offer of a workshop job: the part the client's vehicle needs, the price the player
// asks on a slider between the job's lowest and highest price, and the premium currency a
// price above the middle of that range costs; accept or reject.
#include <functional>

#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class JobClient;
class ProductData;

class JobNegotiationsScreen : public BaseUIScreen {
    ENGINE_COMPONENT(JobNegotiationsScreen)
public:
    // What a press of the plus or minus button moves the price by.
    static constexpr float priceStep = 0.01f;

    struct Context {
        engine::Ref<game::JobClient> JobClient;
        std::function<void(game::JobClient*, float)> OnAccept;
        std::function<void(game::JobClient*)> OnReject;
    };

    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> productNameText;
    engine::Ref<engine::ui::Image> productImage;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> premiumCostText;
    engine::Ref<engine::ui::Text> profitText;
    Context context;
    const ProductData* productData = nullptr;
    float minProfit = 0;
    float thresholdProfit = 0;
    float maxProfit = 0;
    int premiumCost = 0;
    // The four buttons; bound at creation.
    engine::Ref<engine::ui::Button> plusButton;
    engine::Ref<engine::ui::Button> minusButton;
    engine::Ref<engine::ui::Button> acceptButton;
    engine::Ref<engine::ui::Button> rejectButton;

    void Configure(engine::Fields& f) override;

    void SetContext(JobClient* client, std::function<void(game::JobClient*, float)> onAccept,
                    std::function<void(game::JobClient*)> onReject);
    void Render();
    void RenderDescription();
    void RenderProduct();
    void RenderSliderGroup();
    void CalculatePremiumCost();
    // The premium a price costs: none up to the threshold, then up to 5 at the top, to the
    // nearest whole number (ties to even).
    static int PremiumCostFor(float price, float minProfit, float thresholdProfit, float maxProfit);

    void OnPlusClick();
    void OnMinusClick();
    void OnAcceptClick();
    void OnRejectClick();
    void OnSliderValueChanged();

protected:
    void Awake() override;

private:
    void CloseWithoutClient();
};

}  // namespace game
