#include "kit/Config/ConfigurationJson.h"

#include "kit/PivraSettings.h"

namespace pivra::Config {

namespace {

constexpr int kMaxDepth = 8;  // object, list, item: a configuration needs three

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
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

Text ReadText(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    throw ReadError{std::string("\"") + key + "\" is not a text"};
}

template <class Item, class Fill>
std::optional<std::vector<Item>> ReadList(const nlohmann::json& object, const char* key, Fill fill) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_array()) throw ReadError{std::string("\"") + key + "\" is not a list"};
    std::vector<Item> items;
    items.reserve(it->size());
    for (const auto& element : *it) {
        if (!element.is_object()) throw ReadError{std::string("an item of \"") + key + "\" is not an object"};
        Item item;
        fill(element, item);
        items.push_back(std::move(item));
    }
    return items;
}

void Put(nlohmann::ordered_json& j, const char* key, const Text& value) {
    if (value) j[key] = *value;
}

}  // namespace

bool ConfigurationJson::Read(std::string_view text, ConfigurationJson& out, std::string& error) {
    if (text.size() > PivraSettings::MaxConfigurationBytes()) {
        error = "configuration larger than " + std::to_string(PivraSettings::MaxConfigurationBytes()) + " bytes";
        return false;
    }
    if (NestsTooDeep(text)) {
        error = "configuration nested too deeply";
        return false;
    }
    nlohmann::json doc;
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
        ConfigurationJson read;
        read.app_id = ReadText(doc, "app_id");
        read.config_ts = ReadText(doc, "config_ts");
        read.adn_ts = ReadText(doc, "adn_ts");
        read.cdn_ts = ReadText(doc, "cdn_ts");
        read.meta_ts = ReadText(doc, "meta_ts");
        read.networks = ReadList<NetworkJson>(doc, "networks", [](const nlohmann::json& e, NetworkJson& n) {
            n.network_id = ReadText(e, "network_id");
            n.type_id = ReadText(e, "type_id");
            n.network_iid = ReadText(e, "network_iid");
            n.type_iid = ReadText(e, "type_iid");
            n.weight = ReadText(e, "weight");
        });
        read.content = ReadList<ContentJson>(doc, "content", [](const nlohmann::json& e, ContentJson& c) {
            c.name = ReadText(e, "name");
            c.type = ReadText(e, "type");
            c.file = ReadText(e, "file");
            c.validto = ReadText(e, "validto");
            c.limit = ReadText(e, "limit");
            c.url = ReadText(e, "url");
            c.metats = ReadText(e, "metats");
            c.filets = ReadText(e, "filets");
        });
        read.meta = ReadList<MetaJson>(doc, "meta", [](const nlohmann::json& e, MetaJson& m) {
            m.key = ReadText(e, "key");
            m.value = ReadText(e, "value");
        });
        out = std::move(read);
        return true;
    } catch (const ReadError& e) {
        error = e.what;
        return false;
    }
}

nlohmann::ordered_json ConfigurationJson::ToJson(bool withAppId) const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (withAppId) Put(j, "app_id", app_id);
    Put(j, "config_ts", config_ts);
    Put(j, "adn_ts", adn_ts);
    Put(j, "cdn_ts", cdn_ts);
    Put(j, "meta_ts", meta_ts);
    if (networks) {
        auto& list = j["networks"] = nlohmann::ordered_json::array();
        for (const auto& n : *networks) {
            nlohmann::ordered_json e = nlohmann::ordered_json::object();
            Put(e, "network_id", n.network_id);
            Put(e, "type_id", n.type_id);
            Put(e, "network_iid", n.network_iid);
            Put(e, "type_iid", n.type_iid);
            Put(e, "weight", n.weight);
            list.push_back(std::move(e));
        }
    }
    if (content) {
        auto& list = j["content"] = nlohmann::ordered_json::array();
        for (const auto& c : *content) {
            nlohmann::ordered_json e = nlohmann::ordered_json::object();
            Put(e, "name", c.name);
            Put(e, "type", c.type);
            Put(e, "file", c.file);
            Put(e, "validto", c.validto);
            Put(e, "limit", c.limit);
            Put(e, "url", c.url);
            Put(e, "metats", c.metats);
            Put(e, "filets", c.filets);
            list.push_back(std::move(e));
        }
    }
    if (meta) {
        auto& list = j["meta"] = nlohmann::ordered_json::array();
        for (const auto& m : *meta) {
            nlohmann::ordered_json e = nlohmann::ordered_json::object();
            Put(e, "key", m.key);
            Put(e, "value", m.value);
            list.push_back(std::move(e));
        }
    }
    return j;
}

}  // namespace pivra::Config
