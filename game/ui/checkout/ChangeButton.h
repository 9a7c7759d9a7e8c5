#pragma once
// A coin or note button of the change screen: its press throws its model onto the
// checkout's change pile and adds its value to the change given.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ChangeButton : public engine::Component {
    ENGINE_COMPONENT(ChangeButton)
public:
    // Whole dollars for a note, cents for a coin.
    int ChangeVal = 1;
    bool Dollars = true;
    engine::Ref<engine::ui::Text> Label;
    engine::Prefab MoneyModel;

    void Configure(engine::Fields& f) override;

    float GetChangeValue() const;
    // "$5" for a note, "25C" for a coin.
    std::string Caption() const;
    void GiveChange();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> button_;
    engine::EventToken token_;
};

}  // namespace game
