#pragma once
// The currency a price is paid in.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

enum class PriceType { Money = 0, Premium = 1 };

// By name ("Money", "Premium") or by number; none for anything else.
inline std::optional<PriceType> ParsePriceType(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        const int v = j.get<int>();
        if (v == 0 || v == 1) return static_cast<PriceType>(v);
        return std::nullopt;
    }
    if (!j.is_string()) return std::nullopt;
    const std::string_view s = j.get_ref<const std::string&>();
    if (s == "Money") return PriceType::Money;
    if (s == "Premium") return PriceType::Premium;
    return std::nullopt;
}

}  // namespace game
