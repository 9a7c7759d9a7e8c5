/*
 * Answers what a group of shelves holds and takes units off it, working out each answer from the
 * shelves at the time of the call. Empty references in the list are skipped throughout. Queries
 * for buying look at shelves that pass HasProductsToBuy, while HasProducts and GetFirstProductData
 * ignore the price.
 */
#include "game/store/shelves/ShelvesList.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/random/Random.h"
#include "game/store/shelves/Cupboard.h"
#include "game/store/shelves/Shelf.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ShelvesList)

void ShelvesList::Configure(engine::Fields& f) {
    f("Shelves", Shelves)("ClientPosition", ClientPosition)("Cupboard", Cupboard);
}

bool ShelvesList::HasProducts() const {
    return std::any_of(Shelves.begin(), Shelves.end(), [](const auto& s) { return s && s->HasProducts(); });
}

bool ShelvesList::HasProductsToBuy() const {
    return std::any_of(Shelves.begin(), Shelves.end(), [](const auto& s) { return s && s->HasProductsToBuy(); });
}

std::vector<const ProductData*> ShelvesList::GetAvailableProducts() const {
    std::vector<const ProductData*> out;
    for (const auto& s : Shelves) {
        if (!s || !s->HasProductsToBuy()) continue;
        const ProductData* pd = s->CurrentProductType();
        // Two shelves with the same product give one entry, at the place of the first.
        if (std::find(out.begin(), out.end(), pd) == out.end()) out.push_back(pd);
    }
    return out;
}

const ProductData* ShelvesList::GetFirstProductData() const {
    for (const auto& s : Shelves)
        if (s && s->HasProducts()) return s->CurrentProductType();
    return nullptr;
}

ShopProduct* ShelvesList::GetRandomProductToBuy() {
    std::vector<Shelf*> acceptable;
    for (const auto& s : Shelves)
        if (s && s->HasProductsToBuy()) acceptable.push_back(s.get());
    if (acceptable.empty()) return nullptr;
    const int count = static_cast<int>(acceptable.size());
    // r is drawn from [0, 1]; the rare r = 1 must still land on the last shelf.
    const int index =
        std::min(static_cast<int>(engine::Random::Simulation().Value() * static_cast<float>(count)), count - 1);
    return acceptable[static_cast<size_t>(index)]->RemoveLastProduct();
}

}  // namespace game
