#pragma once
// The configuration document as it is sent: one JSON object whose values are all texts.
// A key that is absent (or null) stays absent here. Reading refuses a document larger
// than the kit's bound, nested deeper than a configuration ever is, or holding a value
// of the wrong kind where a text or a list is expected; numbers written as JSON numbers
// are taken as their text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pivra::Config {

using Text = std::optional<std::string>;

struct NetworkJson {
    Text network_id, type_id, network_iid, type_iid, weight;
};

struct ContentJson {
    Text name, type, file, validto, limit, url, metats, filets;
};

struct MetaJson {
    Text key, value;
};

struct ConfigurationJson {
    Text app_id, config_ts, adn_ts, cdn_ts, meta_ts;
    std::optional<std::vector<NetworkJson>> networks;
    std::optional<std::vector<ContentJson>> content;
    std::optional<std::vector<MetaJson>> meta;

    // Replaces `out` only when the whole text reads; otherwise `error` says why.
    static bool Read(std::string_view text, ConfigurationJson& out, std::string& error);
    // The record as a document, in key order, absent values left out; the application
    // key only when asked for.
    nlohmann::ordered_json ToJson(bool withAppId) const;
};

}  // namespace pivra::Config
