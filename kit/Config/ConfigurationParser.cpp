/*
 * Turns the document's optional texts into typed values. Parse runs timestamps, networks, content
 * and metadata in that order; a bad number in the first two ends the parse with false, while one
 * in the content is logged and costs that entry some of its numbers. Absent names become empty
 * texts.
 */
#include "kit/Config/ConfigurationParser.h"

#include <cmath>
#include <type_traits>

#include "kit/Utils/Logger.h"
#include "kit/Utils/NumberText.h"

namespace pivra::Config {

using Utils::Logger;
using Utils::NumberText;

// The match is exact, so "GIF" gives Unknown.
ContentType ConfigurationParser::ParseContentType(const Text& type) {
    if (!type) return ContentType::Unknown;
    if (*type == "image") return ContentType::Image;
    if (*type == "gif") return ContentType::Gif;
    if (*type == "video") return ContentType::Video;
    return ContentType::Unknown;
}

namespace {

bool ParseTimestamps(const ConfigurationJson& json, Configuration& c) {
    // Pairs each text with its target, so one loop handles all four. Those before a failing one
    // are already stored when it returns false.
    const std::pair<const Text*, std::int64_t*> fields[] = {
        {&json.config_ts, &c.ConfigurationTimestamp},
        {&json.adn_ts, &c.AdsNetworksTimestamp},
        {&json.cdn_ts, &c.ContentTimestamp},
        {&json.meta_ts, &c.MetadataTimestamp},
    };
    for (const auto& [text, target] : fields) {
        std::string error;
        const auto value = NumberText::ToInt64(*text, &error);
        if (!value) {
            Logger::Error("timestamps parser error: " + error);
            return false;
        }
        *target = *value;
    }
    return true;
}

bool ParseNetworks(const ConfigurationJson& json, Configuration& c) {
    // An absent list is an empty one: no ad type is supported.
    const auto count = json.networks ? json.networks->size() : 0;
    // Sized up front, so after a failure the entries from the bad one onward still hold their
    // defaults.
    c.AdsNetworks = std::vector<AdsNetworkInfo>(count);
    for (size_t i = 0; i < count; ++i) {
        const NetworkJson& n = (*json.networks)[i];
        std::string error;
        const auto id = NumberText::ToInt32(n.network_id, &error);
        // Each number is tried only if the one before it was read. An engaged weight therefore
        // proves all three, and the error is that of the first failure.
        const auto typeId = id ? NumberText::ToInt32(n.type_id, &error) : std::nullopt;
        const auto weight = typeId ? NumberText::ToDouble(n.weight, &error) : std::nullopt;
        if (!weight) {
            Logger::Error("ads network parser error: " + error);
            return false;
        }
        AdsNetworkInfo& info = (*c.AdsNetworks)[i];
        info.Id = *id;
        info.TypeId = *typeId;
        info.NetworkName = n.network_iid.value_or("");
        info.TypeName = n.type_iid.value_or("");
        // A weight that cannot take part in a draw takes no share of it.
        info.Weight = std::isfinite(*weight) && *weight > 0 ? *weight : 0.0;
    }
    return true;
}

void ParseContent(const ConfigurationJson& json, Configuration& c) {
    // Content stays absent here, whereas absent networks and metadata become empty lists.
    if (!json.content) return;
    c.Content = std::vector<ContentEntry>(json.content->size());
    for (size_t i = 0; i < json.content->size(); ++i) {
        const ContentJson& from = (*json.content)[i];
        ContentEntry& entry = (*c.Content)[i];
        entry.Name = from.name.value_or("");
        entry.Type = ConfigurationParser::ParseContentType(from.type);
        entry.FilePath = from.file.value_or("");
        entry.Url = from.url.value_or("");
        // Each number is stored as soon as it reads; the first that does not read ends
        // the entry's numbers, and the entries after it are parsed as usual.
        std::string error;
        const auto read = [&error](const Text& text, auto& target) {
            // An absent number is no failure; the target keeps its default of 0.
            if (!text) return true;
            using T = std::remove_reference_t<decltype(target)>;
            // The size of the target picks the reader: Limit goes through ToInt32, so the cast
            // below never cuts a value short.
            const auto value = sizeof(T) == 8 ? NumberText::ToInt64(text, &error)
                                              : std::optional<std::int64_t>(NumberText::ToInt32(text, &error));
            if (!value) return false;
            target = static_cast<T>(*value);
            return true;
        };
        // The && chain stops at the first failure. With validto "100" and limit "x", ValidTo is
        // 100, while Limit and both timestamps stay 0, even if the timestamps are valid.
        if (!(read(from.validto, entry.ValidTo) && read(from.limit, entry.Limit) &&
              read(from.metats, entry.MetaTimestamp) && read(from.filets, entry.FileTimestamp)))
            Logger::Error("content parse error: " + error);
    }
}

}  // namespace

bool ConfigurationParser::Parse(const ConfigurationJson& json, std::shared_ptr<Configuration>& configuration) {
    // The caller's pointer is replaced before anything is parsed, so after false it holds a partly
    // filled record and the result has to be checked first.
    configuration = std::make_shared<Configuration>();
    Configuration& c = *configuration;
    c.ApplicationKey = json.app_id;
    if (!ParseTimestamps(json, c)) return false;
    if (!ParseNetworks(json, c)) return false;
    ParseContent(json, c);
    // An absent list is an empty one.
    c.Metadata = std::vector<MetadataEntry>();
    if (json.meta) {
        c.Metadata->reserve(json.meta->size());
        // Entries keep their order, and duplicate keys are all kept.
        for (const auto& m : *json.meta) c.Metadata->emplace_back(m.key.value_or(""), m.value.value_or(""));
    }
    return true;
}

}  // namespace pivra::Config
