#pragma once
// The cart summary under the goods grid: boxes and total, with the buy and clear buttons.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CartControll : public engine::Component {
    ENGINE_COMPONENT(CartControll)
public:
    engine::Ref<engine::ui::Text> Amount;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::ui::Button> BuyButton;
    engine::Ref<engine::ui::Button> ClearButton;

    void Configure(engine::Fields& f) override;
    void UpdateContent(int amount, float price);
    // A cart that cannot be paid, or holds no box, is refused with the wrong sound and
    // the screen stays open; a bought one closes the computer.
    void Buy();
    void Clear();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventToken buyToken_, clearToken_;
};

}  // namespace game
