/*
 * Shows the figures of a finished job and lets the player raise its income once for premium
 * currency before claiming it. SetContext stores the client and draws; Render reads cost and
 * income afresh from the client's job data, so no amount is cached here. The raise is recorded as
 * a flag on the client, which Render passes into the income and also uses to hide the raise
 * button. The claim itself is handed to the client.
 */
#include "game/ui/jobs/ClaimJobScreen.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/expansion/jobs/ActiveJobDatabox.h"
#include "game/expansion/jobs/JobClient.h"
#include "game/flow/GameManager.h"
#include "game/interaction/InteractionSystem.h"
#include "game/sound/SoundEngine.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/MainUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClaimJobScreen)

namespace {
void Play(UIClipType clip) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(clip);
}
// Two decimals with the sign after the number: 12.5 gives "12.50$" and a loss of 3 gives "-3.00$".
std::string Dollars(float value) { return fmt::format("{0:.2f}$", value); }
}  // namespace

void ClaimJobScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("contentText", contentText)("costText", costText)("offerText", offerText)("profitText", profitText)(
        "upgradeOfferButtonText", upgradeOfferButtonText)("upgradeOfferButton", upgradeOfferButton)("claimButton",
                                                                                                    claimButton);
}

void ClaimJobScreen::Awake() {
    BaseUIScreen::Awake();
    if (claimButton) claimButton->onClick.Add(this, [this] { OnClaim(); });
    if (auto* raise = upgradeOfferButton ? upgradeOfferButton->GetComponent<engine::ui::Button>() : nullptr)
        raise->onClick.Add(this, [this] { OnUpgradeOffer(); });
}

void ClaimJobScreen::SetContext(JobClient* client) {
    context = {client};
    Render();
}

void ClaimJobScreen::Render() {
    JobClient* client = context.JobClient.get();
    const ActiveJobDatabox* job = client ? client->GetJobData() : nullptr;
    const float cost = job ? job->GetCost() : 0.f;
    // A job is found only through a client, so a non-null job proves that client may be read here.
    // Without a job both amounts are 0 and the labels read "0.00$".
    const float income = job ? job->GetIncome(client->NegotiationsUpgraded) : 0.f;
    if (contentText) contentText->SetText(LocalizationManager::GetLocalizedString("UI_CLAIM_JOB_DESC"));
    if (costText) costText->SetText(Dollars(cost));
    if (offerText) offerText->SetText(Dollars(income));
    if (profitText) profitText->SetText(Dollars(income - cost));
    if (upgradeOfferButtonText)
        upgradeOfferButtonText->SetText(
            fmt::format("{0}<br><sprite=1> {1}",
                        LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {UpgradeOfferPercentBonus}),
                        UpgradeOfferPremiumCost));
    if (upgradeOfferButton) upgradeOfferButton->SetActive(!(client && client->NegotiationsUpgraded));
}

void ClaimJobScreen::OnUpgradeOffer() {
    JobClient* client = context.JobClient.get();
    GameManager* gm = GameManager::Instance();
    // A missing client or a raise already paid ends the click silently, while too little premium
    // or no GameManager plays the WRONG clip.
    if (!client || client->NegotiationsUpgraded) return;
    if (!gm || !gm->HasEnoughPremium(UpgradeOfferPremiumCost)) {
        Play(UIClipType::WRONG);
        return;
    }
    Play(UIClipType::COMPLETED);
    gm->DecreasePremium(UpgradeOfferPremiumCost);
    // Set before Render, which needs the flag to show the raised income and hide the button. It
    // also stops a second click from charging again.
    client->NegotiationsUpgraded = true;
    Render();
    if (profitText) engine::tween::DOPunchScale(profitText->transform(), engine::Vec3{0.1f}, 0.3f, 2, 1.f);
}

void ClaimJobScreen::OnClaim() {
    Play(UIClipType::COMPLETED);
    if (JobClient* client = context.JobClient.get()) {
        // The client takes over from here; the closing steps below run only when it is gone.
        client->OnClaimCompletedJob();
        return;
    }
    // The client went with its dialog camera: the player gets the controls back.
    Hide();
    if (MainUIManager* ui = InteractionSystem::MainUI()) ui->ShowControls();
}

}  // namespace game
