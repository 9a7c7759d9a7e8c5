/*
 * Passes showing and hiding on to the toolkit view. Awake and View() both look the view up when
 * content named none, so Show and Hide also work before Awake has run.
 */
#include "game/ui/BaseUIScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/View.h"

namespace game {

void BaseUIScreen::Configure(engine::Fields& f) { f("view", view); }

void BaseUIScreen::Awake() {
    if (!view) view = GetComponent<engine::ui::View>();
}

void BaseUIScreen::Show() {
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    if (engine::ui::View* v = View()) v->Show();
}

void BaseUIScreen::Hide() {
    if (engine::ui::View* v = View()) v->Hide();
}

bool BaseUIScreen::IsVisible() const {
    // A const method cannot store what it finds, so the lookup is repeated here while the field is
    // empty.
    const engine::ui::View* v = view ? view.get() : GetComponent<engine::ui::View>();
    return v && (v->IsShowing() || v->IsVisible());
}

engine::ui::View* BaseUIScreen::View() {
    if (!view) view = GetComponent<engine::ui::View>();
    return view.get();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::BaseUIScreen)
