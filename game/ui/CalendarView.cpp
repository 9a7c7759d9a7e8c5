#include "game/ui/CalendarView.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/flow/GameTimeManager.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizationService.h"
#include "game/ui/LocalizedText.h"

namespace game {

void CalendarView::Configure(engine::Fields& f) { f("dayLabel", dayLabel)("hourLabel", hourLabel); }

void CalendarView::Start() {
    // A scene without a day clock (the test room) has no date to show: a weekday over an
    // empty clock would only mislead.
    if (!GameTimeManager::Instance()) {
        gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(ScheduledInit());
}

engine::Routine CalendarView::ScheduledInit() {
    if (const GameTimeManager* clock = GameTimeManager::Instance()) dayType = clock->CurrentDayType();
    GameTimeManager::e_OnDayStateChanged.Add(this, [this](DayStateType s) { OnDayStateChanged(s); });
    co_await engine::WaitUntil{[] { return LocalizationService::IsInitialized(); }};
    LocalizationService::SelectedLocaleChanged().Add(this, [this](const std::string&) { WriteDayLabel(); });
    localeSubscribed_ = true;
    WriteDayLabel();
}

void CalendarView::Update() {
    const GameTimeManager* clock = GameTimeManager::Instance();
    if (!clock) return;
    // The label changes at most once a game second; the absolute difference lets the
    // morning reset, a jump backwards, show at once.
    const float t = clock->CurrentTime();
    if (std::abs(t - prevTime) >= 1.f) {
        prevTime = t;
        if (hourLabel) hourLabel->SetText(Utils::GetHourTime(t));
    }
    if (clock->CurrentDayType() != dayType) UpdateDayType(clock->CurrentDayType());
}

void CalendarView::UpdateDayType(DayType type) {
    dayType = type;
    // Until the text service is ready there is no day label to write.
    if (localeSubscribed_) WriteDayLabel();
}

void CalendarView::OnDayStateChanged(DayStateType) {
    if (const GameTimeManager* clock = GameTimeManager::Instance(); clock && hourLabel)
        hourLabel->SetText(Utils::GetHourTime(clock->CurrentTime()));
}

void CalendarView::WriteDayLabel() {
    if (!dayLabel) return;
    const std::string key = "DAY_" + std::to_string(static_cast<int>(dayType) + 1);
    dayLabel->SetText(LocalizedText::ToUpper(LocalizationManager::GetLocalizedString(key)));
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::CalendarView)
