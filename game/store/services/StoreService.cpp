/*
 * Holds what the services share: the wallet test and charge, the store level test, and the loading
 * of asset fields. Load fills the common fields, then calls the class's ReadFields and Check, so a
 * concrete class adds to the loading without replacing it. ConsumePriceCurrency does not test the
 * wallet, so CanAfford has to be asked beforehand.
 */
#include "game/store/services/StoreService.h"

#include <algorithm>
#include <stdexcept>

#include "game/catalogue/AssetReader.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"

namespace game {

bool StoreService::CanAfford() {
    DataSaver* saver = DataSaver::Instance();
    switch (PriceType) {
        case PriceType::Premium: return saver && saver->GetPremium() >= Price;
        case PriceType::Money: return saver && saver->HasEnoughMoney(static_cast<float>(Price));
    }
    // Reached only when PriceType holds neither of the two values; a missing saver returns false
    // above instead.
    throw std::logic_error("StoreService::CanAfford: price type not implemented");
}

void StoreService::ConsumePriceCurrency() {
    GameManager* gm = GameManager::Instance();
    // A negative price in the content would pay the player for the purchase.
    const int price = std::max(Price, 0);
    switch (PriceType) {
        case PriceType::Premium:
            if (gm) gm->DecreasePremium(price);
            return;
        case PriceType::Money:
            if (gm) gm->DecreaseDollars(static_cast<float>(price));
            return;
    }
    throw std::logic_error("StoreService::ConsumePriceCurrency: price type not implemented");
}

bool StoreService::HasRequiredStoreLevel() const {
    DataSaver* saver = DataSaver::Instance();
    // The bound is inclusive: with RequiredStoreLevel 3, a saved level of 3 passes and 2 does not.
    return saver && saver->GetStoreLevel() >= RequiredStoreLevel;
}

void StoreService::Load(AssetReader& read) {
    assetName_ = read.AssetName();
    read("ServiceID", ServiceID)("NameKey", NameKey)("DescriptionKey", DescriptionKey)("DoneKey", DoneKey)(
        "Icon", Icon)("Price", Price)("RequiredStoreLevel", RequiredStoreLevel)("DisplayOrder", DisplayOrder);
    read.Enum("PriceType", PriceType, ParsePriceType);
    read.Enum("ServiceType", ServiceType, ParseStoreServiceType);
    // An asset without this key keeps the default of 7 days.
    if (read.Has("TimeBasedServiceDuration")) read("TimeBasedServiceDuration", TimeBasedServiceDuration);
    ReadFields(read);
    Check(read);
}

// An override replaces these tests, as in WorkerService, so it has to repeat the ones it still
// needs.
void StoreService::Check(AssetReader& read) const {
    if (ServiceID.empty()) read.Problem("no ServiceID");
    if (Price < 0) read.Problem("a negative price");
    // Only a worker hire is bought with the number of days a time-based run needs.
    if (ServiceType == StoreServiceType::TimeBasedService) read.Problem("only a worker hire can be time-based");
}

}  // namespace game
