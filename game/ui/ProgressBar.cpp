#include "game/ui/ProgressBar.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"

namespace game {

void ProgressBar::Configure(engine::Fields& f) { f("ImageFill", ImageFill); }

void ProgressBar::Awake() {
    // The bar's image is a fill by nature; content cannot say so, since an image's
    // "type" key is taken by the component's own type name.
    if (ImageFill) ImageFill->type = engine::ui::ImageType::Filled;
}

void ProgressBar::UpdateValue(float value) {
    if (ImageFill) ImageFill->SetFillAmount(value);
}

float ProgressBar::Value() const { return ImageFill ? ImageFill->fillAmount() : 0.f; }

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::ProgressBar)
