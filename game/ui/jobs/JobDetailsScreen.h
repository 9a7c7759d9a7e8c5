#pragma once
// An accepted workshop job: while parts are missing, how many units of the part the player
// has in the warehouse and in boxes; during the repair, the countdown with a speed-up for
// premium currency and, in the last three minutes, one for a rewarded video.
#include "engine/core/Object.h"
#include "game/ui/BaseUIScreen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct ActiveJobDatabox;
class JobClient;
class ProductData;

class JobDetailsScreen : public BaseUIScreen {
    ENGINE_COMPONENT(JobDetailsScreen)
public:
    // The video speed-up is offered below this many seconds of repair.
    static constexpr float adSpeedUpBelow = 180.f;
    // Seconds of repair one premium buys.
    static constexpr float secondsPerPremium = 30.f;

    struct Context {
        engine::Ref<game::JobClient> JobClient;
    };

    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> productNameText;
    engine::Ref<engine::ui::Image> productImage;
    engine::Ref<engine::ui::Text> profitText;
    engine::Ref<engine::GameObject> waitingForProductsGroup;
    engine::Ref<engine::ui::Text> inWarehouse;
    engine::Ref<engine::ui::Text> inPackages;
    engine::Ref<engine::GameObject> whileRepairingGroup;
    engine::Ref<engine::ui::Text> repairingTimerText;
    engine::Ref<engine::ui::Text> premiumCostText;
    engine::Ref<engine::GameObject> adSpeedUpButton;
    Context context;
    const ProductData* productData = nullptr;
    bool renderTimer = false;
    float timerValue = 0;
    // The screen's buttons besides the video one; bound at creation.
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Button> premiumSpeedUpButton;

    void Configure(engine::Fields& f) override;
    void Show() override;
    void Hide() override;

    void SetContext(JobClient* client);
    void Render();
    void RenderTimer(float t);
    void RenderPremiumCost();
    void UpdateAdSpeedUpButton();
    int GetRequiredPremium() const;
    // Whole premium for a repair time: a started half-minute counts whole.
    static int RequiredPremiumFor(float timer);
    // Units of the product in the warehouse, and in every box in the store (the carried one too).
    static int InWarehouse(int productId);
    static int InPackages(int productId);

    void OnOkClick();
    void OnPremiumSpeedUpClick();
    void OnAdSpeedUpClick();
    void OnAdSpeedUpClickComplete();
    void ActiveJobDataboxOnStatusChanged(ActiveJobDatabox* job);

protected:
    void Awake() override;
    void Update() override;

private:
    ActiveJobDatabox* Job() const;
};

}  // namespace game
