#pragma once
// Something the player buys in the computer's services list instead of goods: a cashier
// for some days, a one-off clean-up of the delivery boxes, the workshop. A service is a
// read-only asset of the game content; the services manager runs it by its kind and keeps
// the running ones. Each concrete class says what buying it does now.
#include <string>
#include <vector>

#include "game/catalogue/PriceType.h"
#include "game/flow/GameTimeSpan.h"
#include "game/store/services/StoreServiceType.h"

namespace game {

class AssetReader;
class StoreServiceContextAction;

class StoreService {
public:
    virtual ~StoreService() = default;

    // Unique; the key of the saved entries (compared exactly).
    std::string ServiceID;
    std::string NameKey;
    std::string DescriptionKey;
    // The confirmation text of a purchase.
    std::string DoneKey;
    // The picture of the services list, by resource name.
    std::string Icon;
    game::PriceType PriceType = game::PriceType::Money;
    // In PriceType's currency; for a worker hire the price of one day.
    int Price = 0;
    // Lowest saved store level at which it may be bought (the list shows it + 1).
    int RequiredStoreLevel = 0;
    StoreServiceType ServiceType = StoreServiceType::Instant;
    // Forms the stored end of a permanent service, which nothing reads.
    GameTimeSpan TimeBasedServiceDuration{7, 0.f};
    // Shown in the list only while the service runs; none in this game's content.
    StoreServiceContextAction* ContextAction = nullptr;
    int DisplayOrder = 0;

    // Whether buying it would have any effect now.
    virtual bool CanRun() = 0;
    virtual void StartService() = 0;
    virtual void StopService() = 0;
    // A one-off show right after a purchase.
    virtual void PlayUnlockSequence() = 0;
    virtual bool CanAfford();

    // Takes the price from the wallet (never less than nothing).
    void ConsumePriceCurrency();
    bool HasRequiredStoreLevel() const;

    // Reads the content fields; the concrete class adds its own and checks the whole.
    void Load(AssetReader& read);
    const std::string& AssetName() const { return assetName_; }

protected:
    virtual void ReadFields(AssetReader& /*read*/) {}
    // What is wrong with this asset for its class, as load problems.
    virtual void Check(AssetReader& read) const;

private:
    std::string assetName_;
};

}  // namespace game
