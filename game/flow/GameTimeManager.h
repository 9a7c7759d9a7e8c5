#pragma once
// The store's working day: a time of day that runs only by Day, at a multiple of real
// time, from the morning to the evening time; then Night until the player ends the day.
#include <cstdint>

#include "engine/events/Event.h"
#include "game/core/Singleton.h"
#include "game/flow/DayStateType.h"
#include "game/flow/GameTimeSpan.h"
#include "game/flow/ISavable.h"

namespace game {

class GameTimeManager : public Singleton<GameTimeManager>, public ISavable {
    ENGINE_COMPONENT(GameTimeManager)
public:
    static constexpr float DAY_CYCLE_IN_SECONDS = 86400.f;
    static constexpr float _DAY_CYCLE_IN_SECONDS = DAY_CYCLE_IN_SECONDS;

    static inline engine::Event<DayStateType> e_OnDayStateChanged = engine::Event<DayStateType>::WithEmptyHandler();
    static inline engine::Event<> DayEnd = engine::Event<>::WithEmptyHandler();
    static inline engine::Event<> DayBegin = engine::Event<>::WithEmptyHandler();
    static inline engine::Event<> DayInHalf = engine::Event<>::WithEmptyHandler();
    // The day fraction (time - start) / (end - start).
    engine::Event<float> OnDayTimeChanged = engine::Event<float>::WithEmptyHandler();

    float _timeMultiplier = 60.f;

    void Configure(engine::Fields& f) override;

    DayType CurrentDayType() const { return currentDayType_; }
    DayStateType CurrentDayState() const { return currentDayState_; }
    float CurrentTime() const { return currentTime_; }
    uint32_t CurrentDayNumber() const { return currentDayNumber_; }
    GameTimeSpan Now() const { return {static_cast<int>(currentDayNumber_), currentTime_}; }

    void HandleNextDay();
    void SaveData(bool force) override;

protected:
    void AwakeSingleton() override;
    void Update() override;

private:
    void OnDataLoaded();
    void HandleTime();
    void HandleDeveloperKeys();
    bool IsTypingIntoAField() const;
    void HandleNight();
    void ChangeDayState(DayStateType newDayState, bool save);
    void UpdateTimeFactor();
    std::pair<float, float> DayTimes() const;

    DayType currentDayType_ = DayType::Monday;
    DayStateType currentDayState_ = DayStateType::Day;
    float currentTime_ = 18015.f;
    uint32_t currentDayNumber_ = 0;
    float prevSaved = 0;
    bool timeloaded = false;
    bool invokedHalfOfDay = false;
    bool digitDown_[10] = {};
};

}  // namespace game
