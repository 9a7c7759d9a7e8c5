#pragma once
// Small key-value settings that live outside the save document (the index of the save
// file written last, consent flags, cached remote configuration). One JSON file in the
// data folder; every change is written through at once, atomically, so a crash or kill
// never loses a preference that was set before it, nor leaves the file torn.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    // The game's preferences: preferences.json in Platform::DataFolder(), reopened when
    // the data folder changes.
    static Preferences& Instance();

    // Opens (or starts) the preferences stored in this file.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key holds one kind; reading it as another kind gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces whatever kind it held.
    void SetInt(std::string_view key, int value);
    // Sets the key in memory only, for a value that is cheap to lose and changes often: it
    // reaches the file with the next change that is written, or with Save().
    void SetIntDeferred(std::string_view key, int value);
    // Whether a change is still waiting for Save().
    bool HasUnsavedChanges() const { return dirty_; }
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes; changes are written as they are made, so this only retries
    // a write that failed. True when everything is on disk.
    bool Save();
    // Drops the in-memory values and reads the file again.
    void Reload();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    // False when the key held that value already.
    bool Put(std::string_view key, Value value);
    void Set(std::string_view key, Value value);
    void Changed();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
