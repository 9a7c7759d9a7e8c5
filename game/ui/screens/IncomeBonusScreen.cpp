/*
 * Offers a free and a paid income bonus and hands the chosen one to PlayerManager. Show writes the
 * current cost; a successful press grants the bonus, reports an event and hides the screen. Both
 * handlers ask IsClosing first, so a tap during the hide animation grants nothing more.
 */
#include "game/ui/screens/IncomeBonusScreen.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AnalyticsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/sound/SoundEngine.h"
#include "game/ui/screens/ScreenPresses.h"

namespace game {

namespace {
int PremiumCost() {
    const PlayerManager* players = PlayerManager::Instance();
    // The 0 for a missing player manager does not become a free bonus, since OnPremiumBonusClicked
    // tests for the manager itself.
    return players ? players->GetPremiumIncomeBoostCost() : 0;
}
void Report(const char* event) { AnalyticsManager::ReportCustomEvent(event); }
}  // namespace

void IncomeBonusScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("_premiumBonusCostText", _premiumBonusCostText)("FreeBonusButton", FreeBonusButton)("PremiumBonusButton",
                                                                                          PremiumBonusButton);
}

void IncomeBonusScreen::Awake() {
    BaseUIScreen::Awake();
    if (FreeBonusButton) FreeBonusButton->onClick.Add(this, [this] { OnFreeBonusClicked(); });
    if (PremiumBonusButton) PremiumBonusButton->onClick.Add(this, [this] { OnPremiumBonusClicked(); });
}

void IncomeBonusScreen::Show() {
    BaseUIScreen::Show();
    if (_premiumBonusCostText) _premiumBonusCostText->SetText(fmt::format("<sprite index=1> {0}", PremiumCost()));
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::NOTIFICATION);
}

void IncomeBonusScreen::OnFreeBonusClicked() {
    if (IsClosing(*this)) return;
    if (PlayerManager* players = PlayerManager::Instance())
        players->EnableIncomeBonus(freeBonusSeconds, freeBonusPercent);
    Report("INCOME_BONUS_FREE");
    Hide();
}

void IncomeBonusScreen::OnPremiumBonusClicked() {
    if (IsClosing(*this)) return;
    GameManager* gm = GameManager::Instance();
    PlayerManager* players = PlayerManager::Instance();
    // Asked again at the press, so the charge is the cost in force now and not the number that
    // Show wrote.
    const int cost = PremiumCost();
    // A missing manager or too little currency leaves the screen open, so the free bonus can still
    // be taken.
    if (!gm || !players || !gm->HasEnoughPremium(cost)) {
        if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(UIClipType::WRONG);
        return;
    }
    // The bonus goes into the save first, so the save that the payment writes holds both:
    // no crash can keep the payment and lose what it paid for.
    players->EnableIncomeBonus(premiumBonusSeconds, premiumBonusPercent);
    gm->DecreasePremium(cost);
    Report("INCOME_BONUS_PREMIUM");
    Hide();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::IncomeBonusScreen)
