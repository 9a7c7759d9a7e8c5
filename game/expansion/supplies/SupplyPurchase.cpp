/*
 * Runs a purchase as a chain of checks, any of which ends it with false; the dollars go last.
 */
#include "game/expansion/supplies/SupplyPurchase.h"

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

bool BuySupply(float price, std::initializer_list<std::function<bool()>> refusals,
               const std::function<void()>& purchase, const std::function<bool()>& took) {
    PlayShopClip(UIClipType::CLICK);
    // The first refusal that answers true stops the list, so later ones are not even asked.
    for (const auto& refused : refusals)
        if (refused()) return false;
    DataSaver* saver = DataSaver::Instance();
    GameManager* gm = GameManager::Instance();
    if (!saver || !gm || !saver->HasEnoughMoney(price)) return false;
    purchase();
    // purchase() returns nothing, so took() has to look at the resulting state.
    if (!took()) {
        engine::Log::Warning("the purchase of {} did not take: nothing charged", price);
        return false;
    }
    PlayShopClip(UIClipType::COMPLETED);
    gm->DecreaseDollars(price);
    return true;
}

}  // namespace game
