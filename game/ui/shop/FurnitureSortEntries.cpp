/*
 * Reorders the furniture cards by moving their objects among their siblings. It keeps no list, so
 * each sort reads the container afresh.
 */
#include "game/ui/shop/FurnitureSortEntries.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/ui/shop/BaseProductEntry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::FurnitureSortEntries)

void FurnitureSortEntries::Configure(engine::Fields& f) { f("entriesContainer", entriesContainer); }

std::vector<FurnitureEntry*> FurnitureSortEntries::GetEntries() const {
    std::vector<FurnitureEntry*> out;
    if (!entriesContainer) return out;
    for (engine::Transform* t : entriesContainer->transform()->children()) {
        // Inactive children and cards of another kind are not moved, so after a sort they lie
        // ahead of the sorted cards.
        if (!t->gameObject()->activeSelf()) continue;
        if (auto* e = dynamic_cast<FurnitureEntry*>(t->gameObject()->GetComponent<BaseProductEntry>()))
            out.push_back(e);
    }
    return out;
}

void FurnitureSortEntries::SortFurnitureEntries() {
    std::vector<FurnitureEntry*> entries = GetEntries();
    const auto key = [](const FurnitureEntry* e) {
        const FurnitureData* fd = e->FurnitureData();
        if (!fd) return std::make_tuple(1, 0, 0);
        const ProductLicenseData* license = fd->ProductLicense();
        // Tuples compare left to right: an unlocked piece with licence 3 and id 12 gives (0, 3,
        // 12), ahead of (0, 3, 15) and of a locked (1, 0, 4). A card without furniture data gets
        // (1, 0, 0), behind the unlocked pieces.
        return std::make_tuple(fd->IsUnlocked() ? 0 : 1, license ? license->ProductId() : 0, fd->ProductId());
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&key](const FurnitureEntry* a, const FurnitureEntry* b) { return key(a) < key(b); });
    for (FurnitureEntry* e : entries) e->transform()->SetAsLastSibling();
}

}  // namespace game
