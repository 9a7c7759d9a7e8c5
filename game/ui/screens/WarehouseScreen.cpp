/*
 * Draws the warehouse list from the saved records, creating a row for each and giving it a
 * callback into ShowWarehouseProducts. A take-out in a row therefore comes back here and replaces
 * the whole list, including the row that was pressed.
 */
#include "game/ui/screens/WarehouseScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"
#include "game/save/DataSaver.h"
#include "game/sound/SoundEngine.h"
#include "game/ui/screens/WarehouseProductElementUI.h"

namespace game {

void WarehouseScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("_warehouseProductElementModel", _warehouseProductElementModel)("ContentToScaleOnIpad", ContentToScaleOnIpad)(
        "_warehouseProductContentParent", _warehouseProductContentParent)("_emptyWarehouseInfoObject",
                                                                          _emptyWarehouseInfoObject);
}

void WarehouseScreen::Show() {
    BaseUIScreen::Show();
    ShowWarehouseProducts();
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::SHOW_SHOP);
}

// Can run from inside a row's own click handler, so the pressed row has to survive until that
// handler returns.
void WarehouseScreen::ShowWarehouseProducts() {
    DataSaver* saver = DataSaver::Instance();
    // A local list, so the loop and the empty check below work on the same records. With no saver
    // it is empty and the screen shows the empty note.
    const std::vector<WarehouseProductDatabox> records =
        saver ? saver->GetWarehouseProducts() : std::vector<WarehouseProductDatabox>{};
    if (engine::ui::RectTransform* content = _warehouseProductContentParent.get()) {
        // The old rows go at the end of the frame; until then they must neither show nor
        // take a press beside the new ones.
        for (engine::Transform* child : content->transform()->children()) child->gameObject()->SetActive(false);
        Utils::CleanChildrens(content->transform());
        for (const WarehouseProductDatabox& record : records) {
            engine::GameObject* row = scene()->Instantiate(_warehouseProductElementModel, content->transform());
            // A row that could not be created is skipped and the rest still appear.
            if (!row) continue;
            if (auto* element = row->GetComponent<WarehouseProductElementUI>())
                element->InitializeWarehouseProductElement(record, [this] { ShowWarehouseProducts(); });
        }
    }
    if (_emptyWarehouseInfoObject) _emptyWarehouseInfoObject->SetActive(records.empty());
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::WarehouseScreen)
