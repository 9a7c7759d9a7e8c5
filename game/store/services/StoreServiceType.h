#pragma once
// How a store service runs: applied and undone at once, for a number of whole game days,
// or for ever once bought.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

enum class StoreServiceType { Instant = 0, TimeBasedService = 1, Permanent = 2 };

inline const char* ToString(StoreServiceType t) {
    switch (t) {
        case StoreServiceType::Instant: return "Instant";
        case StoreServiceType::TimeBasedService: return "TimeBasedService";
        case StoreServiceType::Permanent: return "Permanent";
    }
    return "?";
}

// By name or by number; none for anything else.
inline std::optional<StoreServiceType> ParseStoreServiceType(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        const int v = j.get<int>();
        if (v >= 0 && v <= 2) return static_cast<StoreServiceType>(v);
        return std::nullopt;
    }
    if (!j.is_string()) return std::nullopt;
    const std::string_view s = j.get_ref<const std::string&>();
    for (auto t : {StoreServiceType::Instant, StoreServiceType::TimeBasedService, StoreServiceType::Permanent})
        if (s == ToString(t)) return t;
    return std::nullopt;
}

}  // namespace game
