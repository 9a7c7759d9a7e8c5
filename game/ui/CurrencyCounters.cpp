/*
 * Writes the counters when told to and runs the pop-up of a money change: ShowDollarsChange makes
 * it fully visible, then a delayed tween fades its group. The income bonus label is switched on
 * and off by the player manager's events, and Update rewrites its countdown while it is active.
 */
#include "game/ui/CurrencyCounters.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flow/PlayerManager.h"

namespace game {

void CurrencyCounters::Configure(engine::Fields& f) {
    f("Dollars", Dollars)("PremiumCurrency", PremiumCurrency)("AddDollarsValueGroup", AddDollarsValueGroup)(
        "AddDollarsValue", AddDollarsValue)("ExtraDollarsIncome", ExtraDollarsIncome);
}

void CurrencyCounters::Awake() {
    // Content cannot name a group component, so the pop-up's label gets its own here.
    if (!AddDollarsValueGroup && AddDollarsValue) {
        auto* go = AddDollarsValue->gameObject();
        AddDollarsValueGroup = go->GetComponent<engine::ui::CanvasGroup>();
        if (!AddDollarsValueGroup) AddDollarsValueGroup = go->AddComponent<engine::ui::CanvasGroup>();
        // The pop-up is only there to be read, so it must not take touches from what lies under
        // it.
        AddDollarsValueGroup->interactable = false;
        AddDollarsValueGroup->blocksRaycasts = false;
    }
}

void CurrencyCounters::Start() {
    // Hidden by alpha, not by deactivation, so the first change only has to raise the alpha.
    if (AddDollarsValueGroup) AddDollarsValueGroup->alpha = 0.f;
    PlayerManager::IncomeBonusEnabled.Add(this, [this] { OnIncomeBonusEnabled(); });
    PlayerManager::IncomeBonusDisabled.Add(this, [this] { OnIncomeBonusDisabled(); });
}

// Ends a fade still waiting or running when the counters go away.
void CurrencyCounters::OnDestroy() { hideTweener.Kill(); }

// Rounds to cents, prints two decimals and strips what is not needed: 12.5 gives "12.50" and then
// "12.5", 3 gives "3.00", "3." and then "3".
std::string CurrencyCounters::FormatMoney(float value) {
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0.0) return "0";  // no "-0" for a tiny loss
    std::string s = fmt::format("{:.2f}", rounded);
    while (s.back() == '0') s.pop_back();
    // The stripping above stops at the point, which keeps the zeros of whole amounts: 100 stays
    // "100".
    if (s.back() == '.') s.pop_back();
    return s;
}

void CurrencyCounters::UpdateDollars(float value) {
    if (Dollars) Dollars->SetText(FormatMoney(value));
}

void CurrencyCounters::UpdatePremium(int value) {
    if (PremiumCurrency) PremiumCurrency->SetText(std::to_string(value));
}

void CurrencyCounters::ShowDollarsChange(float value) {
    if (value == 0.f) return;
    if (AddDollarsValueGroup) AddDollarsValueGroup->alpha = 1.f;
    // Only the plus is added here; a loss gets its minus from FormatMoney.
    if (AddDollarsValue) AddDollarsValue->SetText((value > 0 ? "+" : "") + FormatMoney(value));
    // The fade of an earlier change would otherwise go on dimming the new amount.
    hideTweener.Kill();
    if (!AddDollarsValueGroup) return;
    engine::Ref<engine::ui::CanvasGroup> group = AddDollarsValueGroup;
    // Shared by the two callbacks: the first stores the alpha the fade starts from, the second
    // scales it. From 1, an e of 0.25 gives an alpha of 0.75.
    auto from = std::make_shared<float>(1.f);
    auto core = std::make_shared<engine::ValueTweenCore>(
        0.3f, [group, from] { *from = group ? group->alpha : 0.f; },
        [group, from](float e) {
            if (group) group->alpha = *from * (1.f - e);
        });
    hideTweener = engine::tween::Start(std::move(core), scene());
    hideTweener.SetDelay(1.f).SetLink(this);
}

void CurrencyCounters::OnIncomeBonusEnabled() {
    if (ExtraDollarsIncome) ExtraDollarsIncome->gameObject()->SetActive(true);
}

void CurrencyCounters::OnIncomeBonusDisabled() {
    if (ExtraDollarsIncome) ExtraDollarsIncome->gameObject()->SetActive(false);
}

void CurrencyCounters::Update() {
    if (!ExtraDollarsIncome || !ExtraDollarsIncome->gameObject()->activeInHierarchy()) return;
    const PlayerManager* player = PlayerManager::Instance();
    const IncomeBonusDatabox bonus = player ? player->GetIncomeBonusData() : IncomeBonusDatabox{};
    // With this end date there is no time to count, so the label is blanked.
    if (bonus.BonusEndDate == engine::DateTime::Min()) {
        ExtraDollarsIncome->SetText("");
        return;
    }
    double left = bonus.BonusEndDate.SecondsSince(engine::Clock::Now());
    // Past the end the label stays at 00:00 until the bonus is reported as disabled.
    if (left < 0) left = 0;
    // Part seconds are dropped: 125.7 s left becomes 125 and shows as 02:05.
    const long whole = static_cast<long>(left);
    // The minutes field of the span: a bonus of an hour or more shows its minutes only.
    ExtraDollarsIncome->SetText(
        fmt::format("+{}% | {:02}:{:02}", static_cast<int>(bonus.BonusPercentage), (whole / 60) % 60, whole % 60));
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::CurrencyCounters)
