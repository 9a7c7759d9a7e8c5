/*
 * Lets the player choose the length of a worker's hire, shows its price and runs the hire. Show
 * stores the service and the callback, and each change of days goes through SetDays, which clamps
 * the number, recomputes the price and redraws the labels. OnHireClick charges the toPay computed
 * there, so the amount shown and the amount taken are the same. The callback runs only after a
 * hire that went through.
 */
#include "game/ui/services/BuyWorkerScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/sound/SoundEngine.h"
#include "game/store/services/RunServiceContext.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/services/WorkerService.h"
#include "game/text/LocalizationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::BuyWorkerScreen)

namespace {
void PlayUI(UIClipType clip) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayUIClip(clip);
}
}  // namespace

void BuyWorkerScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("workerTypeLabel", workerTypeLabel)("workerDescriptionLabel", workerDescriptionLabel)("daysLabel", daysLabel)(
        "toPayLabel", toPayLabel)("minusButton", minusButton)("plusButton", plusButton)("hireButton", hireButton)(
        "rejectButton", rejectButton);
}

void BuyWorkerScreen::Awake() {
    BaseUIScreen::Awake();
    if (minusButton) minusToken_ = minusButton->onClick.Add([this] { OnMinusClick(); });
    if (plusButton) plusToken_ = plusButton->onClick.Add([this] { OnPlusClick(); });
    if (hireButton) hireToken_ = hireButton->onClick.Add([this] { OnHireClick(); });
    if (rejectButton) rejectToken_ = rejectButton->onClick.Add([this] { OnRejectClick(); });
}

// Removes the handlers by the tokens kept in Awake, with the same null checks, so a button that
// was not there is skipped both times.
void BuyWorkerScreen::OnDestroy() {
    if (minusButton) minusButton->onClick.Remove(minusToken_);
    if (plusButton) plusButton->onClick.Remove(plusToken_);
    if (hireButton) hireButton->onClick.Remove(hireToken_);
    if (rejectButton) rejectButton->onClick.Remove(rejectToken_);
}

// The service has to be stored before SetDays, which asks it for the price. Each opening starts
// again at the minimum number of days, whatever was picked last time.
void BuyWorkerScreen::Show(WorkerService* service, std::function<void()> onHire) {
    onHireWorker = std::move(onHire);
    workerService = service;
    SetDays(WorkerService::MinDays);
    if (service) {
        if (workerTypeLabel) workerTypeLabel->SetText(LocalizationManager::GetLocalizedString(service->NameKey));
        if (workerDescriptionLabel)
            workerDescriptionLabel->SetText(LocalizationManager::GetLocalizedString(service->DescriptionKey));
    }
    BaseUIScreen::Show();
}

void BuyWorkerScreen::SetDays(int value) {
    // Plus and minus pass their step unchecked and rely on this clamp: with a maximum of 7, plus
    // at 7 asks for 8 and stays at 7.
    days = std::clamp(value, WorkerService::MinDays, WorkerService::MaxDays);
    toPay = workerService ? workerService->GetPrice(days, discount) : 0;
    if (!workerService) discount = 0;
    Redraw();
}

void BuyWorkerScreen::Redraw() {
    if (daysLabel) daysLabel->SetText(fmt::format("{0}:{1}", LocalizationManager::GetLocalizedString("UI_DAYS"), days));
    if (!toPayLabel) return;
    // A price of 15 with a discount of 6 reads 15 and the currency icon, then in smaller type the
    // translated discount word and 6. Without a discount the bracket is left out.
    if (discount <= 0) toPayLabel->SetText(fmt::format("{0} <sprite=1>", toPay));
    else
        toPayLabel->SetText(fmt::format("{0} <sprite=1> <size=70%>({1}: {2} <sprite=1>)", toPay,
                                        LocalizationManager::GetLocalizedString("UI_DISCOUNT"), discount));
}

void BuyWorkerScreen::OnMinusClick() {
    SetDays(days - 1);
    PlayUI(UIClipType::CLICK);
}

void BuyWorkerScreen::OnPlusClick() {
    SetDays(days + 1);
    PlayUI(UIClipType::CLICK);
}

void BuyWorkerScreen::OnHireClick() {
    GameManager* gm = GameManager::Instance();
    // Too little premium leaves the screen open with the chosen days, so the player can lower them
    // and try again.
    if (!gm || !gm->HasEnoughPremium(toPay)) {
        PlayUI(UIClipType::WRONG);
        if (toPayLabel) {
            engine::Transform* label = toPayLabel->transform();
            // Ends a punch still running and restores the scale to 1, otherwise quick presses
            // would start the next punch from a half-scaled label.
            engine::tween::Kill(label);
            label->SetLocalScale(engine::Vec3{1});
            engine::tween::DOPunchScale(label, engine::Vec3{punchScale}, punchTime, punchVibrato, punchElasticity);
        }
        return;
    }
    StoreServicesManager* services = StoreServicesManager::Instance();
    bool hired = false;
    if (services && workerService && services->CanRunService(workerService)) {
        services->RunService(workerService, RunWorkerServiceContext(days));
        // Taken after the run: the premium's save then writes the hire's entry with it, so
        // a kill in between cannot spend the premium on nobody.
        gm->DecreasePremium(toPay);
        PlayUI(UIClipType::CLICK);
        hired = true;
    }
    Hide();
    PlayUI(UIClipType::CLICK);
    // Nothing was bought when the hire could not run: no show, no purchase notice.
    auto onHire = std::move(onHireWorker);
    // Cleared before the call, so a callback that opens this screen again keeps the action it
    // sets.
    onHireWorker = nullptr;
    if (hired && onHire) onHire();
}

void BuyWorkerScreen::OnRejectClick() {
    Hide();
    PlayUI(UIClipType::CLICK);
}

}  // namespace game
