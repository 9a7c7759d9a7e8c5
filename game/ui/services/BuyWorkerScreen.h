#pragma once
// The worker-hiring screen: the player picks 1 to 7 days and pays in premium currency,
// every day after the first a unit cheaper. Shown over the computer's store screen.
#include <functional>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class WorkerService;

class BuyWorkerScreen : public BaseUIScreen {
    ENGINE_COMPONENT(BuyWorkerScreen)
public:
    static constexpr float punchScale = 0.1f;
    static constexpr float punchTime = 0.3f;
    static constexpr int punchVibrato = 2;
    static constexpr float punchElasticity = 1.f;

    engine::Ref<engine::ui::Text> workerTypeLabel;
    engine::Ref<engine::ui::Text> workerDescriptionLabel;
    engine::Ref<engine::ui::Text> daysLabel;
    engine::Ref<engine::ui::Text> toPayLabel;
    engine::Ref<engine::ui::Button> minusButton;
    engine::Ref<engine::ui::Button> plusButton;
    engine::Ref<engine::ui::Button> hireButton;
    engine::Ref<engine::ui::Button> rejectButton;
    WorkerService* workerService = nullptr;
    int days = 1;
    int toPay = 0;
    int discount = 0;
    std::function<void()> onHireWorker;

    void Configure(engine::Fields& f) override;

    void Show(WorkerService* service, std::function<void()> onHire);
    using BaseUIScreen::Show;
    void OnMinusClick();
    void OnPlusClick();
    void OnHireClick();
    void OnRejectClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetDays(int value);
    void Redraw();
    engine::EventToken minusToken_, plusToken_, hireToken_, rejectToken_;
};

}  // namespace game
