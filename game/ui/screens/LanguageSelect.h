#pragma once
// The language row of the settings: the next and previous buttons step through the
// languages of the string table, round from the last to the first and back. The choice
// is kept by the text service under the preference "selected-locale".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Button;
}

namespace game {

class LocalizedString;

class LanguageSelect : public engine::Component {
    ENGINE_COMPONENT(LanguageSelect)
public:
    std::unique_ptr<LocalizedString> LanguageName;
    bool inited = false;
    int selected = 0;
    engine::Ref<engine::ui::Button> NextButton;
    engine::Ref<engine::ui::Button> PreviousButton;

    LanguageSelect();
    ~LanguageSelect() override;

    void Configure(engine::Fields& f) override;

    void SetNextLocaleSelected();
    void SetPrevLocaleSelected();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FindSelectedLocale();
    void SelectLocale();
};

}  // namespace game
