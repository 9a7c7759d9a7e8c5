#pragma once
// The weekday and the 12-hour clock of the game day in the corner of the in-game display.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/flow/DayStateType.h"

namespace engine::ui {
class Text;
}

namespace game {

class CalendarView : public engine::Component {
    ENGINE_COMPONENT(CalendarView)
public:
    engine::Ref<engine::ui::Text> dayLabel;
    engine::Ref<engine::ui::Text> hourLabel;
    float prevTime = -1.f;
    DayType dayType = DayType::Monday;

    void Configure(engine::Fields& f) override;

    void UpdateDayType(DayType type);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ScheduledInit();
    void OnDayStateChanged(DayStateType state);
    void WriteDayLabel();
    bool localeSubscribed_ = false;
};

}  // namespace game
