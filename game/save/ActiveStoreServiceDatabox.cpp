/*
 * Converts a running service to and from JSON under the keys "ServiceID", "Start" and "End".
 * Reading gathers the parts in locals and builds the record at the end, because the class has no
 * setters.
 */
#include "game/save/ActiveStoreServiceDatabox.h"

#include "game/save/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const ActiveStoreServiceDatabox& r) {
    j = {{"ServiceID", r.ServiceID()}, {"Start", r.Start()}, {"End", r.End()}};
}

}  // namespace game

namespace nlohmann {
game::ActiveStoreServiceDatabox adl_serializer<game::ActiveStoreServiceDatabox>::from_json(const json& j) {
    std::string id;
    game::GameTimeSpan start = game::GameTimeSpan::Zero;
    game::GameTimeSpan end = game::GameTimeSpan::Zero;
    game::record_json::Read(j, "ServiceID", id);
    game::record_json::Read(j, "Start", start);
    game::record_json::Read(j, "End", end);
    return game::ActiveStoreServiceDatabox(std::move(id), start, end);
}
}  // namespace nlohmann
