/*
 * Holds a save as tables of entries of named, typed values and turns it to and from JSON.
 * SlotToJson and SlotFromJson mirror each other, so a kind added to one needs its place in the
 * other. LoadFile goes through FromJson, which replaces the tables only once the whole text has
 * been read, and SaveFile writes what ToJson makes. Snapshot gives a separate copy whose text can
 * be made later, while the original goes on changing. Records stay as raw JSON after loading, next
 * to an optional live object that takes precedence when saving.
 */
#include "engine/store/SaveDocument.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxSaveDepth = 32;

// Records write their floats through nlohmann as doubles; a number that is exactly a float
// gets the float's shortest text, so files stay readable and read back the same.
void ShortenFloats(json& j) {
    if (j.is_number_float()) {
        const double d = j.get<double>();
        const float f = static_cast<float>(d);
        // The float 0.1 widens to 0.10000000149011612, passes the comparison and goes down as 0.1.
        // The double 0.1 differs from its nearest float and is left alone, so numbers that were
        // shortened already come through a second pass unchanged.
        if (std::isfinite(d) && static_cast<double>(f) == d) j = ShortestFloatAsDouble(f);
    } else if (j.is_structured()) {
        for (auto& v : j) ShortenFloats(v);
    }
}

// Texts of values shown in errors; bad UTF-8 in them must not raise a second error.
std::string Shown(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

json FloatToJson(float f) {
    // No game quantity is meant to be infinite or not a number; writing one would make
    // the whole file unreadable, so it goes down as 0.
    if (!std::isfinite(f)) {
        Log::Error("save: a float that is not a finite number was written as 0");
        return 0.0;
    }
    return ShortestFloatAsDouble(f);
}

// Whole numbers are accepted too, so 3 reads as 3.0. The range is checked before the cast, because
// casting a double beyond a float's range is undefined; 1e39 is refused.
float FloatFromJson(const json& j) {
    if (j.is_number()) {
        const double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))
            return static_cast<float>(d);
    }
    throw std::runtime_error("not a finite float: " + j.dump(-1, ' ', false, json::error_handler_t::replace));
}

int IntFromJson(const json& j) {
    // 3.0 is refused as well, since the parser holds it as a floating-point number.
    if (!j.is_number_integer()) throw std::runtime_error("not an int: " + Shown(j));
    const auto v = j.get<int64_t>();
    // Unsigned numbers are compared in their own type, because the conversion above can wrap:
    // 18446744073709551615 becomes -1 there and would pass the check below.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("int out of range: " + Shown(j));
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw std::runtime_error("int out of range: " + Shown(j));
    return static_cast<int>(v);
}

// Wraps a value in an object whose key names its kind, so that reading can restore the exact type:
// the int 5 becomes {"int": 5} and the float 5 stays a float. Records alone use two keys, "record"
// and "data".
json SlotToJson(const detail::SaveSlot& slot) {
    struct Visitor {
        json operator()(int v) const { return {{"int", v}}; }
        json operator()(float v) const { return {{"float", FloatToJson(v)}}; }
        json operator()(bool v) const { return {{"bool", v}}; }
        json operator()(const std::string& v) const { return {{"text", v}}; }
        json operator()(const SaveIntList& v) const { return {{"ints", v}}; }
        json operator()(const SaveTextMap& v) const { return {{"map", v}}; }
        json operator()(const detail::RecordValue& r) const {
            // A live object is written from its present state; without one the raw data goes back
            // as it was loaded.
            return {{"record", r.type}, {"data", r.object ? r.object->ToJson() : r.raw}};
        }
    };
    return std::visit(Visitor{}, slot);
}

// Reads what SlotToJson writes and throws on anything else. FromJson catches that, so one bad
// value makes the whole document fail.
detail::SaveSlot SlotFromJson(const json& j) {
    if (!j.is_object()) throw std::runtime_error("a value must be an object: " + Shown(j));
    // Tested before the single-key rule below, which a record with its two keys would break.
    if (j.size() == 2 && j.contains("record") && j.contains("data")) {
        detail::RecordValue r;
        if (!j["record"].is_string() || j["record"].get_ref<const std::string&>().empty())
            throw std::runtime_error("a record needs its type name");
        r.type = j["record"].get<std::string>();
        // Kept undecoded, so loading does not depend on the record's type being known, and a save
        // made before anyone reads it loses nothing.
        r.raw = j["data"];
        return detail::SaveSlot(std::in_place_type<detail::RecordValue>, std::move(r));
    }
    if (j.size() != 1) throw std::runtime_error("a value must have exactly one kind: " + Shown(j));
    const auto first = j.begin();
    const std::string& kind = first.key();
    const json& v = first.value();
    // The returned C++ type chooses the slot's kind here and in the branches below.
    if (kind == "int") return IntFromJson(v);
    if (kind == "float") return FloatFromJson(v);
    if (kind == "bool") {
        if (!v.is_boolean()) throw std::runtime_error("not a bool: " + Shown(v));
        return v.get<bool>();
    }
    if (kind == "text") {
        if (!v.is_string()) throw std::runtime_error("not a text: " + Shown(v));
        return v.get<std::string>();
    }
    if (kind == "ints") {
        if (!v.is_array()) throw std::runtime_error("not a list of ints: " + Shown(v));
        SaveIntList list;
        list.reserve(v.size());
        for (const auto& e : v) list.push_back(IntFromJson(e));
        return list;
    }
    if (kind == "map") {
        if (!v.is_object()) throw std::runtime_error("not a text map: " + Shown(v));
        SaveTextMap map;
        for (const auto& [k, e] : v.items()) {
            if (!e.is_string()) throw std::runtime_error("map values are texts: " + Shown(e));
            map.emplace(k, e.get<std::string>());
        }
        return map;
    }
    throw std::runtime_error("unknown value kind \"" + kind + "\"");
}

// Checks each level before it is walked: items() would also run over an array, with the indexes as
// keys, and a list would pass for a table.
const json& ObjectAt(const json& j, const char* what) {
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " must be an object");
    return j;
}

}  // namespace

void detail::LogRecordError(std::string_view type, std::string_view name, std::string_view what) {
    Log::Error("save value {} does not read as a {} record: {}", name, type, what);
}

// Takes over where the document is stored but not its tables, its load handler or its error state.
SaveDocument SaveDocument::NewEmpty() const {
    SaveDocument doc;
    doc.folder_ = folder_;
    doc.fileName_ = fileName_;
    return doc;
}

// The platform's folder is asked for on each call and not stored, so folder_ stays empty until one
// is chosen.
std::filesystem::path SaveDocument::Folder() const { return folder_.empty() ? Platform::DataFolder() : folder_; }

// The name is joined to the folder, so anything that could lead out of it, such as "../a" or
// "a/b", is refused, as is a zero character, which would cut the path short in system calls. The
// check throws before the assignment, so a refused name leaves the old one in place.
void SaveDocument::SetFileName(std::string name) {
    const bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                       name.find('\0') == std::string::npos;
    if (!plain) throw std::invalid_argument("save file name must be a plain name: \"" + name + "\"");
    fileName_ = std::move(name);
}

// Reports failure in three ways: the return value, the stored error state and the log. The tables
// stay as they were when it fails, and the handler runs only after a successful load.
bool SaveDocument::LoadFile() {
    // Cleared first, so that an error from an earlier load does not outlive a good one.
    error_ = false;
    errorMessage_.clear();
    const auto path = FilePath();
    const auto text = ReadFileText(path);
    if (!text) {
        error_ = true;
        errorMessage_ = "cannot read " + path.string();
    } else if (!FromJson(*text)) {
        error_ = true;
        errorMessage_ = "not a save document: " + path.string();
    }
    if (error_) {
        Log::Error("save load failed: {}", errorMessage_);
        return false;
    }
    // Copied first: the handler may assign a new one while it runs.
    if (const auto handler = onLoaded_) handler();
    return true;
}

// Works on the calling thread and leaves the error state to LoadFile. The text is made only once
// the folder is there, and ec holds the error of the step that failed.
bool SaveDocument::SaveFile() const {
    const auto path = FilePath();
    std::error_code ec;
    if (!EnsureFolder(path.parent_path(), &ec) || !WriteFileAtomic(path, ToJson(), &ec)) {
        Log::Error("save {} not written: {}", path.string(), ec.message());
        return false;
    }
    return true;
}

// Copies the tables so that nothing done to this document later shows in the copy: live records
// are cloned and the other values are copied. The load handler and the error state stay behind.
SaveDocument SaveDocument::Snapshot() const {
    SaveDocument copy;
    copy.folder_ = folder_;
    copy.fileName_ = fileName_;
    bool notFinite = false;
    for (const auto& [tableName, table] : tables_) {
        auto& t = copy.tables_[tableName];
        for (const auto& [entryName, entry] : table) {
            auto& e = t[entryName];
            for (const auto& [name, slot] : entry) {
                // The names come in the source's own order, so each belongs at the end and the
                // hint spares a search.
                e.emplace_hint(e.end(), name,
                               std::visit(
                                   [&notFinite](const auto& v) -> detail::SaveSlot {
                                       using V = std::decay_t<decltype(v)>;
                                       if constexpr (std::is_same_v<V, detail::RecordValue>) {
                                           detail::RecordValue c;
                                           c.type = v.type;
                                           // The raw data is left out here because SlotToJson does
                                           // not look at it when there is an object.
                                           if (v.object) c.object = v.object->Clone();
                                           else c.raw = v.raw;
                                           return c;
                                       } else if constexpr (std::is_same_v<V, float>) {
                                           if (std::isfinite(v)) return v;
                                           // Replaced here already, so ToJson on the copy meets no
                                           // plain float that it would have to log, which matters
                                           // if the text is made away from the main thread.
                                           notFinite = true;
                                           return 0.f;
                                       } else {
                                           return v;
                                       }
                                   },
                                   slot));
            }
        }
    }
    // Told once after the walk, however many floats were replaced.
    if (notFinite) Log::Error("save: a float that is not a finite number was written as 0");
    return copy;
}

// Nests tables, entries and values, as in {"tables": {"Player": {"Main": {"gold": {"int": 5}}}}}.
// Empty tables and entries are written as empty objects, so they are still there after a load.
std::string SaveDocument::ToJson(bool pretty) const {
    json tables = json::object();
    for (const auto& [tableName, table] : tables_) {
        json t = json::object();
        for (const auto& [entryName, entry] : table) {
            json e = json::object();
            for (const auto& [name, slot] : entry) e[name] = SlotToJson(slot);
            t[entryName] = std::move(e);
        }
        tables[tableName] = std::move(t);
    }
    json doc = {{"tables", std::move(tables)}};
    // Run over the whole document because the floats inside records come from the records' own
    // ToJson and have not been through FloatToJson.
    ShortenFloats(doc);
    // Bad UTF-8 in a text is replaced rather than making the whole save unwritable.
    return doc.dump(pretty ? 1 : -1, ' ', false, json::error_handler_t::replace);
}

// Builds the new tables on the side, so a failure at any depth leaves the document's present
// content as it was.
bool SaveDocument::FromJson(std::string_view text) {
    std::map<std::string, detail::SaveTable, std::less<>> tables;
    try {
        // A save is four levels deep and its records a few more; a deeper text is no save,
        // and reading it would only risk the stack.
        if (!JsonDepthWithin(text, kMaxSaveDepth)) throw std::runtime_error("nested too deeply");
        const json doc = json::parse(text);
        // A missing "tables" key makes at() throw and the read fail; other keys beside it are
        // ignored.
        const json& jt = ObjectAt(ObjectAt(doc, "a save document").at("tables"), "tables");
        for (const auto& [tableName, t] : jt.items()) {
            // Indexing creates the table even if it has no entries, which keeps empty tables
            // through a save and a load.
            auto& table = tables[tableName];
            for (const auto& [entryName, e] : ObjectAt(t, "a table").items()) {
                auto& entry = table[entryName];
                for (const auto& [name, v] : ObjectAt(e, "an entry").items()) entry.emplace(name, SlotFromJson(v));
            }
        }
    } catch (const std::exception& e) {
        Log::Error("save document not read: {}", e.what());
        return false;
    }
    // Nothing after this point can fail. Values taken from the old tables by pointer or reference
    // are gone from here on.
    tables_ = std::move(tables);
    return true;
}

// An existing table is left as it is, with its entries, and false tells the caller so.
bool SaveDocument::AddTable(std::string_view table) {
    if (HasTable(table)) return false;
    tables_.emplace(std::string(table), detail::SaveTable{});
    return true;
}

bool SaveDocument::HasTable(std::string_view table) const { return tables_.find(table) != tables_.end(); }

bool SaveDocument::HasEntry(std::string_view table, std::string_view entry) const {
    const auto t = tables_.find(table);
    return t != tables_.end() && t->second.find(entry) != t->second.end();
}

// Removes the entry with all its values; the table remains even when this was its last entry.
bool SaveDocument::RemoveEntry(std::string_view table, std::string_view entry) {
    const auto t = tables_.find(table);
    if (t == tables_.end()) return false;
    const auto e = t->second.find(entry);
    if (e == t->second.end()) return false;
    t->second.erase(e);
    return true;
}

// Returns copies of the names, so a caller can remove entries while going through the list. An
// unknown table gives the same empty list as a table without entries.
std::vector<std::string> SaveDocument::Entries(std::string_view table) const {
    std::vector<std::string> names;
    if (const auto t = tables_.find(table); t != tables_.end())
        for (const auto& [name, entry] : t->second) names.push_back(name);
    return names;
}

std::vector<std::string> SaveDocument::Values(std::string_view table, std::string_view entry) const {
    std::vector<std::string> names;
    if (const auto t = tables_.find(table); t != tables_.end())
        if (const auto e = t->second.find(entry); e != t->second.end())
            for (const auto& [name, slot] : e->second) names.push_back(name);
    return names;
}

bool SaveDocument::HasValue(std::string_view table, std::string_view entry, std::string_view name) const {
    const auto t = tables_.find(table);
    if (t == tables_.end()) return false;
    const auto e = t->second.find(entry);
    return e != t->second.end() && e->second.find(name) != e->second.end();
}

// The entry stays when its last value goes, so HasEntry still answers true for it.
bool SaveDocument::RemoveValue(std::string_view table, std::string_view entry, std::string_view name) {
    detail::SaveEntry* e = FindEntry(table, entry);
    if (!e) return false;
    const auto it = e->find(name);
    if (it == e->end()) return false;
    e->erase(it);
    return true;
}

// Looks up without creating anything, and null means that the table or the entry is missing. The
// pointer leads into the document's own tables, so it must not be kept across a load or the
// removal of the entry.
detail::SaveEntry* SaveDocument::FindEntry(std::string_view table, std::string_view entry) {
    const auto t = tables_.find(table);
    if (t == tables_.end()) return nullptr;
    const auto e = t->second.find(entry);
    return e == t->second.end() ? nullptr : &e->second;
}

// The creating counterpart of FindEntry: a missing table or entry is added empty on the way.
// Looking up first means that the key strings are built only when something has to be added.
detail::SaveEntry& SaveDocument::EnsureEntry(std::string_view table, std::string_view entry) {
    auto t = tables_.find(table);
    if (t == tables_.end()) t = tables_.emplace(std::string(table), detail::SaveTable{}).first;
    auto e = t->second.find(entry);
    if (e == t->second.end()) e = t->second.emplace(std::string(entry), detail::SaveEntry{}).first;
    return e->second;
}

}  // namespace engine
