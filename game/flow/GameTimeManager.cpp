/*
 * Runs the store clock by day, stops it at closing time and restarts it in the morning when
 * HandleNextDay is called. The clock stands still until the saver's load event has supplied the
 * time and day number. Each frame then advances the time, raises the day fraction, raises the
 * midday event once a day and finally switches to night. State changes pass through
 * ChangeDayState, which tells listeners first and saves afterwards.
 */
#include "game/flow/GameTimeManager.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/InputField.h"
#include "engine/time/Time.h"
#include "game/catalogue/GameDataSO.h"
#include "game/flow/GameManager.h"
#include "game/save/DataSaver.h"

namespace game {

using engine::Log;

void GameTimeManager::Configure(engine::Fields& f) { f("_timeMultiplier", _timeMultiplier); }

void GameTimeManager::AwakeSingleton() { DataSaver::OnDataLoaded.Add(this, &GameTimeManager::OnDataLoaded); }

std::pair<float, float> GameTimeManager::DayTimes() const {
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->GetGameData()) return gm->GetGameData()->GetDayTimesData();
    // Fallback without game data: 08:00 to 20:00 in seconds.
    return {28800.f, 72000.f};
}

void GameTimeManager::OnDataLoaded() {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    currentTime_ = saver->GetDayTime();
    Log::Info("Set time: {}", currentTime_);
    currentDayNumber_ = static_cast<uint32_t>(std::max(0, saver->GetDayNumber()));
    currentDayType_ = static_cast<DayType>(currentDayNumber_ % 7);
    const auto [start, end] = DayTimes();
    (void)start;
    // A save made at or after closing time resumes as Night; nothing is written back, as these
    // values were just read.
    ChangeDayState(currentTime_ >= end ? DayStateType::Night : DayStateType::Day, false);
    UpdateTimeFactor();
    timeloaded = true;
    prevSaved = currentTime_;
}

void GameTimeManager::Update() {
    HandleTime();
    HandleDeveloperKeys();
}

void GameTimeManager::HandleDeveloperKeys() {
    // Number keys 1 to 9 set the time scale to 1 to 9, key 0 to 10; only on a keyboard.
    for (int digit = 0; digit <= 9; ++digit) {
        const bool down = engine::input::InputDevices::IsKeyDown(std::to_string(digit));
        if (down && !digitDown_[digit] && !IsTypingIntoAField())
            engine::Time::SetTimeScale(digit == 0 ? 10.f : static_cast<float>(digit));
        // Recorded even while typing, so a digit still held when the field loses focus doesn't
        // count as a new press.
        digitDown_[digit] = down;
    }
}

bool GameTimeManager::IsTypingIntoAField() const {
    // Asked only when a number key goes down: a digit typed into an amount or a price
    // belongs to that field alone.
    if (!scene()) return false;
    for (const engine::ui::InputField* field : scene()->FindObjectsOfType<engine::ui::InputField>())
        if (field->isFocused()) return true;
    return false;
}

void GameTimeManager::HandleTime() {
    if (currentDayState_ != DayStateType::Day || !timeloaded) return;
    const auto [start, end] = DayTimes();
    currentTime_ += _timeMultiplier * engine::Time::deltaTime();
    // At the default multiplier of 60, 1200 game seconds pass in 20 seconds at time scale 1. This
    // unforced save only hands the values to the saver.
    if (std::abs(currentTime_ - prevSaved) >= 1200.f) {
        prevSaved = currentTime_;
        SaveData(false);
    }
    UpdateTimeFactor();
    // With 28800 and 72000 the midpoint is 50400, or 14:00.
    if (!invokedHalfOfDay && currentTime_ > (start + end) * 0.5f) {
        invokedHalfOfDay = true;
        DayInHalf.Raise();
    }
    if (currentTime_ >= end) HandleNight();
}

void GameTimeManager::HandleNight() {
    // Drops the last frame's overshoot, so the saved time is exactly closing time and loads back
    // as Night.
    currentTime_ = DayTimes().second;
    ChangeDayState(DayStateType::Night, true);
}

void GameTimeManager::UpdateTimeFactor() {
    const auto [start, end] = DayTimes();
    // Not clamped: a time before the start gives a negative fraction.
    OnDayTimeChanged.Raise((currentTime_ - start) / (end - start));
}

void GameTimeManager::ChangeDayState(DayStateType newDayState, bool save) {
    Log::Info("Changing state : {}", ToString(newDayState));
    currentDayState_ = newDayState;
    e_OnDayStateChanged.Raise(newDayState);
    if (save) SaveData(true);
}

void GameTimeManager::HandleNextDay() {
    // Raised before the increment, so listeners still read the number of the day that is ending.
    DayEnd.Raise();
    ++currentDayNumber_;
    currentDayType_ = static_cast<DayType>(currentDayNumber_ % 7);
    currentTime_ = DayTimes().first;
    ChangeDayState(DayStateType::Day, true);
    DayBegin.Raise();
    invokedHalfOfDay = false;
}

void GameTimeManager::SaveData(bool force) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    saver->SetDayTime(currentTime_);
    saver->SetDayNumber(static_cast<int>(currentDayNumber_));
    if (force) saver->SaveData();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::GameTimeManager)
