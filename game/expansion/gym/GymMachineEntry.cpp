/*
 * Fills a gym machine's store card on top of what the base card does. Both overrides run the base
 * version first and then fetch the asset through Machine(), which yields null for an empty card or
 * an asset of another kind, so the added texts are simply left as they are.
 */
#include "game/expansion/gym/GymMachineEntry.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/catalogue/LicenseData.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/text/LocalizationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::GymMachineEntry)

void GymMachineEntry::Configure(engine::Fields& f) {
    BaseProductEntry::Configure(f);
    f("ProductProducer", ProductProducer)("LockedView", LockedView)("LockedInfo", LockedInfo);
}

const GymMachineData* GymMachineEntry::Machine() const {
    const auto* machine = dynamic_cast<const GymMachineData*>(currentProduct);
    // An empty card gives null without a log entry; only an asset of the wrong kind is reported.
    if (currentProduct && !machine)
        engine::Log::Error("{}: {} is no gym machine", gameObject()->name(), currentProduct->AssetName());
    return machine;
}

void GymMachineEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    const GymMachineData* machine = Machine();
    if (machine && ProductProducer) ProductProducer->SetText(machine->GetProducerName());
}

void GymMachineEntry::ShowLocked(bool flag) {
    BaseProductEntry::ShowLocked(flag);
    if (LockedView) LockedView->SetActive(flag);
    // The number shown is the licence's entry id plus one, so id 4 reads as 5. Unlocking hides the
    // view but leaves the old text in place.
    const GymMachineData* machine = Machine();
    // Unlike a goods card, the key is the card's own, not the licence's.
    if (flag && machine && machine->License() && LockedInfo)
        LockedInfo->SetText(LocalizationManager::GetLocalizedString("UI_REQUIRED_LICENSE") + " " +
                            std::to_string(machine->License()->LicenseStoreEntryId() + 1));
}

}  // namespace game
