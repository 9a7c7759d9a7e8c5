#pragma once
// Tabs: one toggle per tab and one page per tab. Exactly one tab is selected; its page
// is active and the others are not. A tab is selected by turning its toggle on (a
// click) or by code.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine::ui {

class Toggle;

class TabView : public Component {
    ENGINE_COMPONENT(TabView)
public:
    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<GameObject>> pages;
    int startTab = 0;
    Event<int> onTabChanged;

    void Configure(Fields& f) override;

    // An index outside the tabs is ignored.
    void SelectTab(int index);
    int currentTab() const { return current_; }

protected:
    void Awake() override;

private:
    void Apply(int index);
    int current_ = -1;
};

}  // namespace engine::ui
