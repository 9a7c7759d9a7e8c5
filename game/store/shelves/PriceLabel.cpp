/*
 * Shows a price on a tag and turns a tap into the price editor for the product on the bound shelf.
 * Init binds the label and enters it in the shared Instances list; OnDestroy takes it out again.
 */
#include "game/store/shelves/PriceLabel.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextLabel3D.h"
#include "game/flow/GameManager.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::PriceLabel)

void PriceLabel::Configure(engine::Fields& f) {
    Interactable::Configure(f);
    f("Price", Price)("collid", collid);
}

void PriceLabel::Awake() {
    if (!collid) collid = GetComponent<engine::Collider>();
}

void PriceLabel::Init(Shelf* shelf) {
    currentShelf = shelf;
    std::erase_if(Instances, [](const engine::Ref<PriceLabel>& l) { return !l; });
    // Binding the same label again changes its shelf but adds no second entry.
    if (std::find(Instances.begin(), Instances.end(), engine::Ref<PriceLabel>(this)) == Instances.end())
        Instances.emplace_back(this);
}

std::string PriceLabel::FormatPrice(float value) {
    // Written as a negated comparison so that NaN gives a dash too. A value of 2.5 becomes $2.50;
    // the largest float needs 44 characters with the terminator, so the buffer holds it.
    if (!(value > 0)) return "-";
    char buf[48];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(value));
    return buf;
}

void PriceLabel::UpdatePrice(float value) {
    if (Price) Price->SetText(FormatPrice(value));
}

void PriceLabel::SetColliderEnabled(bool value) {
    if (collid) collid->SetEnabled(value);
}

void PriceLabel::OnInteractionAction(InteractionSystem*) {
    if (OverridenOnInteractionAction) {
        OverridenOnInteractionAction();
    } else if (GameManager* manager = GameManager::Instance()) {
        // A label bound to no shelf, or to an empty one, passes null as the product.
        manager->ShowPriceChangeLabel(currentShelf ? currentShelf->CurrentProductType() : nullptr);
    }
    OnInteraction.Raise();
}

void PriceLabel::OnDestroy() {
    std::erase_if(Instances, [this](const engine::Ref<PriceLabel>& l) { return !l || l.get() == this; });
}

}  // namespace game
