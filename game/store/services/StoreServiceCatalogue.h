#pragma once
// The store service assets of the game content (Catalogue/Services.json), loaded once and
// shared. Each asset names its class as "kind"; an asset whose fields do not make a sound
// service of its class (no id, a repeated id, a negative price, a time-based service that
// is not a worker hire, a worker hire without a brain) is reported and left out, so it can
// never be offered, charged and then fail.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class StoreService;

class StoreServiceCatalogue {
public:
    static const StoreServiceCatalogue& Main();
    static std::unique_ptr<StoreServiceCatalogue> FromJson(const nlohmann::json& list);

    // By asset name or by ServiceID; none when absent.
    StoreService* Get(std::string_view assetName) const;
    StoreService* GetByID(std::string_view serviceID) const;
    const std::vector<StoreService*>& All() const { return all_; }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::unique_ptr<StoreService>> owned_;
    std::vector<StoreService*> all_;
    std::vector<std::string> problems_;
};

}  // namespace game
