#pragma once
// The enumerations catalogue assets are written with. Content names them by their
// names ("Fridge"), the save and older content by their numbers.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

// Where a product is stored; what a furniture piece stores.
enum class StorageType {
    Shelf = 0,
    Fridge = 1,
    Freezer = 2,
    None = 3,
    TiresAndRimsRack = 4,
    Vehicles = 5,
    Fryer = 6,
    Griller = 7,
    Oven = 8,
    OvenBurger = 9,
    Stove = 10,
};
inline constexpr int StorageTypeCount = 11;

// How units stand on a shelf.
enum class ShelfPlacingType {
    Default_Front_4x3x1 = 0,
    Front_2x2x3 = 1,
    Front_3x2x1 = 2,
    Front_6x2x1 = 3,
    Front_4x2x1 = 4,
    Front_5x1x2 = 5,
    Front_5x1x1 = 6,
    Front_7x1x1 = 7,
    Front_7x2x1 = 8,
    Front_7x1x1_Broken = 9,
    Front_7x1x1_Rotated = 10,
    Front_5x2 = 11,
    Vehicle_1x1 = 12,
};

// How hard a workshop job that needs a product is.
enum class JobDifficulty { Easy = 0, Medium = 1, Hard = 2 };

std::string_view ToString(StorageType v);
std::string_view ToString(ShelfPlacingType v);
std::string_view ToString(JobDifficulty v);

// A name or a number in range; nullopt for anything else.
std::optional<StorageType> ParseStorageType(const nlohmann::json& j);
std::optional<ShelfPlacingType> ParseShelfPlacingType(const nlohmann::json& j);
std::optional<JobDifficulty> ParseJobDifficulty(const nlohmann::json& j);

}  // namespace game
