#include "engine/ui/TabView.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void TabView::Configure(Fields& f) { f("tabs", tabs)("pages", pages)("startTab", startTab); }

void TabView::Awake() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        Toggle* t = tabs[i].get();
        if (!t) continue;
        const int index = static_cast<int>(i);
        t->onValueChanged.Add(this, [this, index](bool on) {
            if (on) SelectTab(index);
            // The selected tab stays selected when its toggle is clicked again.
            else if (index == current_) Apply(index);
        });
    }
    if (!tabs.empty()) Apply(startTab >= 0 && startTab < static_cast<int>(tabs.size()) ? startTab : 0);
}

void TabView::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    const bool changed = index != current_;
    Apply(index);
    if (changed) onTabChanged.Raise(index);
}

void TabView::Apply(int index) {
    current_ = index;
    // The chosen one first: a toggle group refuses to turn off its last toggle that is on.
    if (Toggle* t = tabs[static_cast<size_t>(index)].get()) t->SetIsOnWithoutNotify(true);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (Toggle* t = tabs[i].get(); t && static_cast<int>(i) != index) t->SetIsOnWithoutNotify(false);
    for (size_t i = 0; i < pages.size(); ++i)
        if (GameObject* p = pages[i].get()) p->SetActive(static_cast<int>(i) == index);
}

ENGINE_REGISTER_COMPONENT(TabView)

}  // namespace engine::ui
