#pragma once
// The working day: when the store's day starts and ends, in seconds since midnight.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class GameDataSO {
public:
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    std::pair<float, float> GetDayTimesData() const { return {_dayStartTime, _dayEndTime}; }

private:
    float _dayStartTime = 0.f;
    float _dayEndTime = 0.f;
};

}  // namespace game
