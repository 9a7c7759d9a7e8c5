#pragma once
// A row of the sections list: the section's number, its required level and the section
// before it, each green when met and red when not, the price, and a buy button that is
// swapped for an owned mark. Sections are bought in order, at once, with money.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/ui/shop/IUpdatable.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class SectionData;

class SectionBuyEntry : public engine::Component, public IUpdatable {
    ENGINE_COMPONENT(SectionBuyEntry)
public:
    engine::Ref<engine::ui::Text> SectionName;
    engine::Ref<engine::ui::Text> RequiredLevel;
    engine::Ref<engine::ui::Text> RequiredSection;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::GameObject> owned;
    engine::Ref<engine::GameObject> notOwned;
    engine::Ref<engine::ui::Button> BuyButton;
    engine::Color ownedColor{0.0053f, 0.6792f, 0.f, 1.f};
    engine::Color notOwnedColor{1.f, 0.0896f, 0.0896f, 1.f};
    const SectionData* currentSection = nullptr;

    void Configure(engine::Fields& f) override;

    void Init(const IBuyable* buy) override;
    void UpdateState() override;
    void UpdateData();
    void UpdateLevel();
    void UpdateSectionReq();
    void UpdateOwned();
    // The next section, when it is available, affordable and not owned; the wrong sound
    // otherwise.
    void BuySection();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LocaleChanged(const std::string&) { UpdateData(); }
    engine::EventToken localeToken_, buyToken_;
};

}  // namespace game
