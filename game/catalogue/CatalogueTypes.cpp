/*
 * Converts three enumerations to text and back through name tables. Each table serves both
 * directions: Parse finds a value for content, Name finds the text for a value. Bad input throws
 * nothing here; it comes back as nullopt or "?".
 */
#include "game/catalogue/CatalogueTypes.h"

#include <array>

#include <nlohmann/json.hpp>

namespace game {
namespace {
// The position is the enum value, so the order must match StorageType: "Fridge" sits at index 1
// because Fridge = 1. A new enumerator needs its name at the same index.
constexpr std::array<std::string_view, 11> kStorage = {"Shelf",    "Fridge", "Freezer", "None", "TiresAndRimsRack",
                                                       "Vehicles", "Fryer",  "Griller", "Oven", "OvenBurger",
                                                       "Stove"};
constexpr std::array<std::string_view, 13> kPlacing = {
    "Default_Front_4x3x1", "Front_2x2x3", "Front_3x2x1", "Front_6x2x1", "Front_4x2x1",
    "Front_5x1x2",         "Front_5x1x1", "Front_7x1x1", "Front_7x2x1", "Front_7x1x1_Broken",
    "Front_7x1x1_Rotated", "Front_5x2",   "Vehicle_1x1"};
constexpr std::array<std::string_view, 3> kDifficulty = {"Easy", "Medium", "Hard"};

template <class E, size_t N>
std::optional<E> Parse(const nlohmann::json& j, const std::array<std::string_view, N>& names) {
    // The range is checked before the cast: for StorageType, 10 gives Stove, while 11 and -1 give
    // nullopt.
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        if (v >= 0 && v < static_cast<long long>(N)) return static_cast<E>(v);
        return std::nullopt;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // The match is exact, including case, so "fridge" is not found and falls through to
        // nullopt.
        for (size_t i = 0; i < N; ++i)
            if (names[i] == s) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <size_t N>
std::string_view Name(int v, const std::array<std::string_view, N>& names) {
    // The bounds test comes first so that an out-of-range enum value cannot index past the table.
    return v >= 0 && v < static_cast<int>(N) ? names[static_cast<size_t>(v)] : std::string_view("?");
}
}  // namespace

std::string_view ToString(StorageType v) { return Name(static_cast<int>(v), kStorage); }
std::string_view ToString(ShelfPlacingType v) { return Name(static_cast<int>(v), kPlacing); }
std::string_view ToString(JobDifficulty v) { return Name(static_cast<int>(v), kDifficulty); }

std::optional<StorageType> ParseStorageType(const nlohmann::json& j) { return Parse<StorageType>(j, kStorage); }
std::optional<ShelfPlacingType> ParseShelfPlacingType(const nlohmann::json& j) {
    return Parse<ShelfPlacingType>(j, kPlacing);
}
std::optional<JobDifficulty> ParseJobDifficulty(const nlohmann::json& j) {
    return Parse<JobDifficulty>(j, kDifficulty);
}

}  // namespace game
