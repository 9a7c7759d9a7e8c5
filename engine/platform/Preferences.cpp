/*
 * Holds typed key-value pairs in a map and mirrors them to a JSON file. A setter goes through Put,
 * which reports whether anything really changed; only then does Changed mark the store dirty and
 * call Save, so setting an equal value costs no disk write. SetIntDeferred stops after the dirty
 * mark. Reload goes the other way, from file to map, and the constructor runs it, so a new object
 * starts with what the file holds.
 */
#include "engine/platform/Preferences.h"

#include <stdexcept>

#include "engine/core/JsonTypes.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"

namespace engine {

// File form: {"values": {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"string": "x"}}}
// The kind is written with each value so an int read back is still an int.

Preferences& Preferences::Instance() {
    static std::unique_ptr<Preferences> instance;
    const auto file = Platform::DataFolder() / FileName;
    // The path is compared on each call, so a new data folder takes effect at the next Instance().
    // The old object is destroyed then, and a reference kept from before must not be used again.
    if (!instance || instance->File() != file) {
        // Deferred values would be lost with the old object, so they go to its own file first.
        if (instance) instance->Save();
        instance = std::make_unique<Preferences>(file);
    }
    return *instance;
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Reload(); }

void Preferences::Reload() {
    // Emptying the map before the file is looked at means a missing or unreadable file leaves no
    // stale values behind.
    values_.clear();
    dirty_ = false;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    const auto text = ReadFileText(file_);
    if (!text) {
        Log::Error("preferences {} cannot be read", file_.string());
        return;
    }
    try {
        // The file form needs only three nested objects, so 8 leaves room. The check comes before
        // the parse, and its throw ends in the same handler as a syntax error.
        if (!JsonDepthWithin(*text, 8)) throw std::runtime_error("nested too deeply");
        const auto j = nlohmann::json::parse(*text);
        for (const auto& [key, v] : j.at("values").items()) {
            // An entry that is not an object contains none of these names and ends in the warning,
            // without spoiling the others. A whole number under "float" is accepted, since
            // is_number covers integers too.
            if (v.contains("int") && v["int"].is_number_integer()) values_[key] = v["int"].get<int>();
            else if (v.contains("float") && v["float"].is_number()) values_[key] = v["float"].get<float>();
            else if (v.contains("string") && v["string"].is_string()) values_[key] = v["string"].get<std::string>();
            else Log::Warning("preferences: value {} has no known kind; dropped", key);
        }
    } catch (const std::exception& e) {
        // Nothing better can be done with a broken file than to start afresh; the next
        // change replaces it.
        values_.clear();
        Log::Error("preferences {} are not readable ({}); starting empty", file_.string(), e.what());
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Variants compare by kind as well as value, so float 1 over int 1 counts as a change and replaces
// the kind.
bool Preferences::Put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return false;
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
    return true;
}

void Preferences::Set(std::string_view key, Value value) {
    if (Put(key, std::move(value))) Changed();
}

void Preferences::SetIntDeferred(std::string_view key, int value) {
    if (Put(key, value)) dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Changed();
}

// Unlike DeleteKey with an unknown key, this writes the file even when the map was empty already.
void Preferences::DeleteAll() {
    values_.clear();
    Changed();
}

void Preferences::Changed() {
    dirty_ = true;
    Save();
}

bool Preferences::Save() {
    if (!dirty_) return true;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        if (const int* i = std::get_if<int>(&v)) values[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&v)) {
            // JSON has no infinities or NaN; such a preference is kept as 0 on disk.
            values[key] = {{"float", std::isfinite(*f) ? *f : 0.f}};
        } else values[key] = {{"string", std::get<std::string>(v)}};
    }
    const nlohmann::json doc = {{"values", std::move(values)}};
    std::error_code ec;
    // Text that is not valid UTF-8 cannot go into JSON as it is; the bad bytes are replaced
    // rather than losing every preference with the write.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A bare file name has no parent folder to create, so that step is skipped for it.
    const bool folderReady = !file_.has_parent_path() || EnsureFolder(file_.parent_path(), &ec);
    if (!folderReady || !WriteFileAtomic(file_, text, &ec)) {
        Log::Error("preferences {} not written: {}", file_.string(), ec.message());
        return false;
    }
    // Cleared only after the write succeeded; on the failure path above the mark stays, and the
    // next Save tries again.
    dirty_ = false;
    return true;
}

}  // namespace engine
