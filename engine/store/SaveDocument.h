#pragma once
// The save document: named tables, each holding named entries, each holding named values of
// one kind apiece. It reads and writes itself as JSON text; the same text is the save file,
// the initial save resource and the cloud copy.
//
// Value kinds: int, float, bool, text (std::string), a list of ints (SaveIntList), a
// text-to-text map (SaveTextMap), and records. A record is any default-constructible type
// with nlohmann to_json/from_json and a static name, which is written beside its data so
// that a record of one type is never read as another:
//
//     struct SettingsDatabox {
//         static constexpr std::string_view SaveTypeName = "SettingsDatabox";
//         bool MusicOff = false;
//     };
//     void to_json(nlohmann::json&, const SettingsDatabox&);
//     void from_json(const nlohmann::json&, SettingsDatabox&);
//
// A name holds one value, whose kind is fixed when it is added: Set and Add never change it
// (remove the value first). Get and GetOrAdd return a pointer into the document, so a record
// or list changed through it is changed in the document; the pointer stays valid until that
// value, its entry or its table is removed or the whole content is replaced (LoadFile,
// FromJson, Clear, assignment). Reading never adds anything: only GetOrAdd, Add and the
// content-replacing operations change what names a document holds, so a damaged file that
// names a million records makes nobody create them.
//
// A document belongs to one thread. Snapshot() makes an independent copy that may be handed
// to another thread (a save writer) and turned into text there.
//
// File form (compact and stable; every value says its kind):
//   {"tables": {"PlayerData": {"Player": {
//       "Dollars": {"float": 12.5}, "Premium": {"int": 3}, "ShopOpened": {"bool": true},
//       "LastCloseTime": {"text": "638..."}, "Licenses": {"ints": [1, 4]},
//       "ProductPrices": {"map": {"7": "2.5"}},
//       "Settings": {"record": "SettingsDatabox", "data": {"MusicOff": false}}}}}}
// Floats that are not finite are written as the texts "NaN", "Infinity" and "-Infinity".
#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using SaveIntList = std::vector<int>;
using SaveTextMap = std::map<std::string, std::string>;

template <class T>
concept SaveRecord = std::default_initializable<T> && std::copy_constructible<T> &&
    requires(const T& value, const nlohmann::json& j) {
    { T::SaveTypeName } -> std::convertible_to<std::string_view>;
    nlohmann::json(value);
    j.template get<T>();
};

template <class T>
concept SavePlainValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> ||
    std::same_as<T, std::string> || std::same_as<T, SaveIntList> || std::same_as<T, SaveTextMap>;

template <class T>
concept SaveValue = SavePlainValue<T> || SaveRecord<T>;

namespace detail {

struct RecordObject {
    virtual ~RecordObject() = default;
    virtual nlohmann::json ToJson() const = 0;
    virtual std::unique_ptr<RecordObject> Clone() const = 0;
};

template <class T>
struct RecordOf final : RecordObject {
    explicit RecordOf(T v) : value(std::move(v)) {}
    nlohmann::json ToJson() const override { return nlohmann::json(value); }
    std::unique_ptr<RecordObject> Clone() const override { return std::make_unique<RecordOf>(value); }
    T value;
};

// A record as read from text stays JSON until it is first asked for by its type, since the
// document cannot know the C++ types of the records it reads.
struct RecordValue {
    std::string type;
    nlohmann::json raw;
    std::unique_ptr<RecordObject> object;
};

using SaveSlot = std::variant<int, float, bool, std::string, SaveIntList, SaveTextMap, RecordValue>;
using SaveEntry = std::map<std::string, SaveSlot, std::less<>>;
using SaveTable = std::map<std::string, SaveEntry, std::less<>>;

void LogRecordError(std::string_view type, std::string_view name, std::string_view what);

}  // namespace detail

class SaveDocument {
public:
    static constexpr const char* DefaultFileName = "save";

    SaveDocument() = default;
    SaveDocument(SaveDocument&&) noexcept = default;
    SaveDocument& operator=(SaveDocument&&) noexcept = default;
    SaveDocument(const SaveDocument&) = delete;
    SaveDocument& operator=(const SaveDocument&) = delete;

    // A fresh, empty document that reads and writes the same folder and file name.
    SaveDocument NewEmpty() const;

    // ---- files
    // The folder of the file; empty means Platform::DataFolder() at the time of the call.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    std::filesystem::path Folder() const;
    // A plain file name inside the folder; anything that could reach outside it
    // (separators, "..", empty) throws std::invalid_argument.
    void SetFileName(std::string name);
    const std::string& FileName() const { return fileName_; }
    std::filesystem::path FilePath() const { return Folder() / fileName_; }

    // Replaces the content by the file's. On success the loaded handler runs before this
    // returns. When the file cannot be read or parsed the error flag is set, the reason
    // logged, and the content left as it was. Returns !HasError().
    bool LoadFile();
    bool HasError() const { return error_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    // One handler slot: each assignment replaces the previous handler.
    void SetLoadedHandler(std::function<void()> handler) { onLoaded_ = std::move(handler); }

    // Writes the whole document to the file, atomically and durably (see WriteFileAtomic).
    // False, logged, when it could not be written.
    bool SaveFile() const;

    // An independent copy of the content, file name and folder (not the loaded handler or
    // the error state). Its ToJson logs nothing, so it can run on any thread: a float that is
    // not a finite number is reported here, on the caller's thread, and copied as 0.
    SaveDocument Snapshot() const;

    // ---- text
    std::string ToJson(bool pretty = false) const;
    // Replaces the content by the document in the text; false, content unchanged and the
    // reason logged, when the text is not such a document.
    bool FromJson(std::string_view text);
    void Clear() { tables_.clear(); }

    // ---- tables and entries
    bool AddTable(std::string_view table);  // false when it exists already
    bool HasTable(std::string_view table) const;
    bool HasEntry(std::string_view table, std::string_view entry) const;
    bool RemoveEntry(std::string_view table, std::string_view entry);
    std::vector<std::string> Entries(std::string_view table) const;
    std::vector<std::string> Values(std::string_view table, std::string_view entry) const;

    // ---- values
    bool HasValue(std::string_view table, std::string_view entry, std::string_view name) const;
    bool RemoveValue(std::string_view table, std::string_view entry, std::string_view name);

    // The value of that name and kind; nullptr when the table, the entry or the name is
    // missing, or the name holds another kind. Never adds anything.
    template <SaveValue T>
    T* Get(std::string_view table, std::string_view entry, std::string_view name);

    // As Get, but when the table and entry exist and the name does not, the kind's default
    // (0, false, empty, a default-built record) is added and returned. For operations that
    // are about to change the value; a loader reads with Get.
    template <SaveValue T>
    T* GetOrAdd(std::string_view table, std::string_view entry, std::string_view name);

    // Replaces the value of an existing name of the same kind. False, nothing changed, when
    // the table, entry or name is missing or the name holds another kind.
    template <SaveValue T>
    bool Set(std::string_view table, std::string_view entry, std::string_view name, const T& value);
    bool Set(std::string_view table, std::string_view entry, std::string_view name, std::string_view text) {
        return Set<std::string>(table, entry, name, std::string(text));
    }

    // Adds a name, creating the table and entry when missing. False, nothing changed, when
    // the name already holds a value.
    template <SaveValue T>
    bool Add(std::string_view table, std::string_view entry, std::string_view name, const T& value);
    bool Add(std::string_view table, std::string_view entry, std::string_view name, std::string_view text) {
        return Add<std::string>(table, entry, name, std::string(text));
    }

private:
    detail::SaveEntry* FindEntry(std::string_view table, std::string_view entry);
    detail::SaveEntry& EnsureEntry(std::string_view table, std::string_view entry);
    template <SaveRecord T>
    static T* AsRecord(detail::RecordValue& slot, std::string_view name);
    template <SaveValue T>
    static detail::SaveSlot MakeSlot(const T& value);
    template <SaveValue T>
    static T* Typed(detail::SaveSlot& slot, std::string_view name);

    std::map<std::string, detail::SaveTable, std::less<>> tables_;
    std::filesystem::path folder_;
    std::string fileName_ = DefaultFileName;
    std::function<void()> onLoaded_;
    bool error_ = false;
    std::string errorMessage_;
};

// ---- templates ---------------------------------------------------------------------------

template <SaveRecord T>
T* SaveDocument::AsRecord(detail::RecordValue& slot, std::string_view name) {
    if (slot.type != std::string_view(T::SaveTypeName)) return nullptr;
    if (!slot.object) {
        try {
            slot.object = std::make_unique<detail::RecordOf<T>>(slot.raw.template get<T>());
            slot.raw = nullptr;
        } catch (const std::exception& e) {
            // Treated like a value of another kind: the caller gets nothing, and the stored
            // data stays as it was rather than being overwritten by a default.
            detail::LogRecordError(slot.type, name, e.what());
            return nullptr;
        }
    }
    auto* typed = dynamic_cast<detail::RecordOf<T>*>(slot.object.get());
    return typed ? &typed->value : nullptr;
}

template <SaveValue T>
detail::SaveSlot SaveDocument::MakeSlot(const T& value) {
    if constexpr (SavePlainValue<T>) {
        return detail::SaveSlot(std::in_place_type<T>, value);
    } else {
        detail::RecordValue r;
        r.type = std::string(T::SaveTypeName);
        r.object = std::make_unique<detail::RecordOf<T>>(value);
        return detail::SaveSlot(std::in_place_type<detail::RecordValue>, std::move(r));
    }
}

template <SaveValue T>
T* SaveDocument::Typed(detail::SaveSlot& slot, std::string_view name) {
    if constexpr (SavePlainValue<T>) {
        return std::get_if<T>(&slot);
    } else {
        auto* r = std::get_if<detail::RecordValue>(&slot);
        return r ? AsRecord<T>(*r, name) : nullptr;
    }
}

template <SaveValue T>
T* SaveDocument::Get(std::string_view table, std::string_view entry, std::string_view name) {
    detail::SaveEntry* e = FindEntry(table, entry);
    if (!e) return nullptr;
    const auto it = e->find(name);
    return it == e->end() ? nullptr : Typed<T>(it->second, name);
}

template <SaveValue T>
T* SaveDocument::GetOrAdd(std::string_view table, std::string_view entry, std::string_view name) {
    detail::SaveEntry* e = FindEntry(table, entry);
    if (!e) return nullptr;
    auto it = e->find(name);
    if (it == e->end()) it = e->emplace(std::string(name), MakeSlot<T>(T{})).first;
    return Typed<T>(it->second, name);
}

template <SaveValue T>
bool SaveDocument::Set(std::string_view table, std::string_view entry, std::string_view name, const T& value) {
    detail::SaveEntry* e = FindEntry(table, entry);
    if (!e) return false;
    const auto it = e->find(name);
    if (it == e->end()) return false;
    if constexpr (SavePlainValue<T>) {
        T* current = std::get_if<T>(&it->second);
        if (!current) return false;
        *current = value;
    } else {
        auto* r = std::get_if<detail::RecordValue>(&it->second);
        if (!r || r->type != std::string_view(T::SaveTypeName)) return false;
        if (auto* typed = dynamic_cast<detail::RecordOf<T>*>(r->object.get())) {
            typed->value = value;  // in place, so pointers handed out by Get stay valid
        } else if (!r->object) {
            r->object = std::make_unique<detail::RecordOf<T>>(value);
            r->raw = nullptr;
        } else {
            return false;  // another C++ type that claims the same record name
        }
    }
    return true;
}

template <SaveValue T>
bool SaveDocument::Add(std::string_view table, std::string_view entry, std::string_view name, const T& value) {
    detail::SaveEntry& e = EnsureEntry(table, entry);
    if (e.find(name) != e.end()) return false;
    e.emplace(std::string(name), MakeSlot<T>(value));
    return true;
}

}  // namespace engine
