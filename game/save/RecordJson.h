#pragma once
// Reading a saved record field by field: a field the text lacks, or one whose value has
// the wrong kind, keeps the default the record already holds, so saves written before a
// field existed (or hand-edited ones) still load.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonTypes.h"
#include "engine/time/DateTime.h"

namespace game::record_json {

template <class T>
void Read(const nlohmann::json& j, std::string_view name, T& field) {
    if (!j.is_object()) return;
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    try {
        T value = field;
        it->get_to(value);
        field = std::move(value);
    } catch (const nlohmann::json::exception&) {
    } catch (const std::exception&) {}
}

// Enumerations are saved as their number; a number outside [0, count) is no value of
// the enumeration and keeps the default.
template <class E>
void ReadEnum(const nlohmann::json& j, std::string_view name, E& field, int count) {
    int value = static_cast<int>(field);
    Read(j, name, value);
    if (value >= 0 && value < count) field = static_cast<E>(value);
}

}  // namespace game::record_json
