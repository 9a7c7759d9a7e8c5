/*
 * Converts between the JSON text and records of optional texts. Reading runs from the cheap checks
 * to the costly ones: size, nesting, syntax, then the fields, where a value of the wrong kind is
 * thrown as a ReadError and turned into a message by Read. Writing goes through the same field
 * tables and leaves out what is absent.
 */
#include "kit/Config/ConfigurationJson.h"

#include "kit/PivraSettings.h"

namespace pivra::Config {

namespace {

constexpr int kMaxDepth = 8;  // object, list, item: a configuration needs three

// Thrown by the helpers below and caught in Read, so it does not leave this code.
struct ReadError {
    std::string what;
};

// Counts brackets outside texts, so a hostile document cannot nest deep enough to
// exhaust the stack of whoever walks it.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (const char c : text) {
        if (inText) {
            // An escaped quote does not end the text: in "a\"[" the bracket still belongs to the
            // text and is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            // Eight open brackets pass and the ninth is refused.
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            // Surplus closing brackets can take the depth below zero; the parser refuses such a
            // text afterwards.
            --depth;
        }
    }
    return false;
}

Text ReadText(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // The number is written back as text, so 12 becomes "12" and 1.50 becomes "1.5". Booleans,
    // lists and objects fall through to the throw.
    if (it->is_number()) return it->dump();
    throw ReadError{std::string("\"") + key + "\" is not a text"};
}

// The text fields of each record, in document order: one table serves reading and writing.
template <class Record>
struct Field {
    const char* key;
    // A pointer to member, so that one loop can reach every listed field of a record.
    Text Record::*member;
};

// ToJson leaves out the application key by comparing with "app_id", so that key has to stay the
// same in both places.
constexpr Field<ConfigurationJson> kTopFields[] = {
    {"app_id", &ConfigurationJson::app_id},   {"config_ts", &ConfigurationJson::config_ts},
    {"adn_ts", &ConfigurationJson::adn_ts},   {"cdn_ts", &ConfigurationJson::cdn_ts},
    {"meta_ts", &ConfigurationJson::meta_ts},
};
constexpr Field<NetworkJson> kNetworkFields[] = {
    {"network_id", &NetworkJson::network_id},   {"type_id", &NetworkJson::type_id},
    {"network_iid", &NetworkJson::network_iid}, {"type_iid", &NetworkJson::type_iid},
    {"weight", &NetworkJson::weight},
};
constexpr Field<ContentJson> kContentFields[] = {
    {"name", &ContentJson::name},       {"type", &ContentJson::type},     {"file", &ContentJson::file},
    {"validto", &ContentJson::validto}, {"limit", &ContentJson::limit},   {"url", &ContentJson::url},
    {"metats", &ContentJson::metats},   {"filets", &ContentJson::filets},
};
constexpr Field<MetaJson> kMetaFields[] = {{"key", &MetaJson::key}, {"value", &MetaJson::value}};

template <class Record, size_t N>
void ReadFields(const nlohmann::json& object, Record& record, const Field<Record> (&fields)[N]) {
    // Each listed member is overwritten, and a missing key sets it to absent.
    for (const auto& f : fields) record.*f.member = ReadText(object, f.key);
}

template <class Record, size_t N>
void WriteFields(nlohmann::ordered_json& j, const Record& record, const Field<Record> (&fields)[N],
                 const char* skip = nullptr) {
    // The string_view makes this a comparison of characters; two plain pointers would be compared
    // by address. A text that is present but empty is still written.
    for (const auto& f : fields)
        if ((!skip || std::string_view(f.key) != skip) && (record.*f.member)) j[f.key] = *(record.*f.member);
}

template <class Item, size_t N>
std::optional<std::vector<Item>> ReadList(const nlohmann::json& object, const char* key,
                                          const Field<Item> (&fields)[N]) {
    const auto it = object.find(key);
    // An absent list stays distinct from an empty one: ToJson leaves out the first and writes the
    // second as [].
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_array()) throw ReadError{std::string("\"") + key + "\" is not a list"};
    std::vector<Item> items;
    items.reserve(it->size());
    for (const auto& element : *it) {
        if (!element.is_object()) throw ReadError{std::string("an item of \"") + key + "\" is not an object"};
        // The item is added first and filled in place; if a field throws, the whole list is
        // discarded.
        ReadFields(element, items.emplace_back(), fields);
    }
    return items;
}

template <class Item, size_t N>
void WriteList(nlohmann::ordered_json& j, const char* key, const std::optional<std::vector<Item>>& items,
               const Field<Item> (&fields)[N]) {
    if (!items) return;
    // ordered_json keeps its members in a vector, so adding another key to j could move this list.
    // The reference is used up before that happens.
    auto& list = j[key] = nlohmann::ordered_json::array();
    for (const auto& item : *items) {
        nlohmann::ordered_json e = nlohmann::ordered_json::object();
        WriteFields(e, item, fields);
        list.push_back(std::move(e));
    }
}

}  // namespace

bool ConfigurationJson::Read(std::string_view text, ConfigurationJson& out, std::string& error) {
    // A text of exactly the maximum size is accepted.
    if (text.size() > PivraSettings::MaxConfigurationBytes()) {
        error = "configuration larger than " + std::to_string(PivraSettings::MaxConfigurationBytes()) + " bytes";
        return false;
    }
    // Has to come before the parse, since it limits the depth of the tree that the parse builds.
    if (NestsTooDeep(text)) {
        error = "configuration nested too deeply";
        return false;
    }
    nlohmann::json doc;
    // An empty text also ends here, as a syntax error.
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = "configuration is not a JSON object";
        return false;
    }
    try {
        // Filled aside because a later list can throw after earlier ones were read: a wrong "meta"
        // must not leave the caller with new networks and old metadata.
        ConfigurationJson read;
        ReadFields(doc, read, kTopFields);
        read.networks = ReadList(doc, "networks", kNetworkFields);
        read.content = ReadList(doc, "content", kContentFields);
        read.meta = ReadList(doc, "meta", kMetaFields);
        out = std::move(read);
        return true;
    } catch (const ReadError& e) {
        error = e.what;
        return false;
    }
}

nlohmann::ordered_json ConfigurationJson::ToJson(bool withAppId) const {
    // The ordered type keeps the order of insertion, so the calls below fix the order of the keys.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    WriteFields(j, *this, kTopFields, withAppId ? nullptr : "app_id");
    WriteList(j, "networks", networks, kNetworkFields);
    WriteList(j, "content", content, kContentFields);
    WriteList(j, "meta", meta, kMetaFields);
    return j;
}

}  // namespace pivra::Config
