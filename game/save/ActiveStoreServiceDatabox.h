#pragma once
// One running store service: which one, and the game time it started and ends.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/flow/GameTimeSpan.h"

namespace game {

class ActiveStoreServiceDatabox {
public:
    static constexpr std::string_view SaveTypeName = "ActiveStoreServiceDatabox";

    // The save store builds an empty record before it reads one: no id, zero spans.
    ActiveStoreServiceDatabox() = default;
    ActiveStoreServiceDatabox(std::string serviceID, GameTimeSpan start, GameTimeSpan end)
        : serviceID_(std::move(serviceID)), start_(start), end_(end) {}

    const std::string& ServiceID() const { return serviceID_; }
    GameTimeSpan Start() const { return start_; }
    GameTimeSpan End() const { return end_; }

    bool operator==(const ActiveStoreServiceDatabox&) const = default;

private:
    std::string serviceID_;
    GameTimeSpan start_;
    GameTimeSpan end_;
};

void to_json(nlohmann::json& j, const ActiveStoreServiceDatabox& r);

}  // namespace game

namespace nlohmann {
// The record has no empty form, so it is read by value; missing parts read as an empty
// id and the zero span.
template <>
struct adl_serializer<game::ActiveStoreServiceDatabox> {
    static game::ActiveStoreServiceDatabox from_json(const json& j);
    static void to_json(json& j, const game::ActiveStoreServiceDatabox& r) { game::to_json(j, r); }
};
}  // namespace nlohmann
