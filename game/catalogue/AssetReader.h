#pragma once
// Reads the content fields of one catalogue asset. A missing field keeps the asset's
// default; a field of the wrong kind or an unknown enumeration name keeps it too and is
// reported, so a typo in content shows up in the load log instead of as a silent default.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class AssetReader {
public:
    AssetReader(const nlohmann::json& fields, std::string assetName, std::vector<std::string>& problems)
        : fields_(fields), assetName_(std::move(assetName)), problems_(problems) {}

    const nlohmann::json& Fields() const { return fields_; }
    const std::string& AssetName() const { return assetName_; }
    bool Has(std::string_view name) const { return fields_.is_object() && fields_.contains(name); }

    template <class T>
    AssetReader& operator()(std::string_view name, T& field) {
        if (!Has(name)) return *this;
        try {
            T value = fields_.at(std::string(name)).template get<T>();
            field = std::move(value);
        } catch (const std::exception& e) { Problem(std::string(name) + ": " + e.what()); }
        return *this;
    }

    // An enumeration through its parser (name or number).
    template <class E, class Parser>
    AssetReader& Enum(std::string_view name, E& field, Parser parse) {
        if (!Has(name)) return *this;
        if (std::optional<E> v = parse(fields_.at(std::string(name)))) field = *v;
        else Problem(std::string(name) + ": unknown value " + fields_.at(std::string(name)).dump());
        return *this;
    }

    void Problem(const std::string& text) { problems_.push_back(assetName_ + ": " + text); }

private:
    const nlohmann::json& fields_;
    std::string assetName_;
    std::vector<std::string>& problems_;
};

}  // namespace game
