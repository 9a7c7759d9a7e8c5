/*
 * Builds the list of store services from JSON. Main loads the resource on its first call and logs
 * the problems, while FromJson does the parsing for whatever list it is given. An entry passes
 * through Make, Load and the repeated id test, and is kept only if none of them added a problem.
 * owned_ holds the objects and all_ the raw pointers the lookups scan, so a pointer handed out is
 * valid as long as the catalogue lives.
 */
#include "game/store/services/StoreServiceCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/catalogue/AssetReader.h"
#include "game/store/services/CashierWorkerService.h"
#include "game/store/services/MoveCardboxesToWarehouse.h"
#include "game/store/services/RemoveEmptyCardboxesService.h"
#include "game/store/services/WorkshopStoreService.h"

namespace game {

namespace {
// The kind is matched exactly, case included; a new service class needs a line here before assets
// can name it.
std::unique_ptr<StoreService> Make(std::string_view kind) {
    if (kind == "CashierWorkerService") return std::make_unique<CashierWorkerService>();
    if (kind == "MoveCardboxesToWarehouse") return std::make_unique<MoveCardboxesToWarehouse>();
    if (kind == "RemoveEmptyCardboxesService") return std::make_unique<RemoveEmptyCardboxesService>();
    if (kind == "WorkshopStoreService") return std::make_unique<WorkshopStoreService>();
    return nullptr;
}
}  // namespace

const StoreServiceCatalogue& StoreServiceCatalogue::Main() {
    static const std::unique_ptr<StoreServiceCatalogue> main = [] {
        const nlohmann::json* list = engine::Resources::LoadJson("Catalogue/Services");
        // A missing resource is parsed as an empty array, so callers still get a catalogue, with
        // no services and one problem.
        auto catalogue = FromJson(list ? *list : nlohmann::json::array());
        if (!list) catalogue->problems_.push_back("Catalogue/Services: missing or unreadable");
        for (const auto& p : catalogue->problems_) engine::Log::Error("store services: {}", p);
        engine::Log::Info("store services: {} loaded", catalogue->all_.size());
        return catalogue;
    }();
    return *main;
}

std::unique_ptr<StoreServiceCatalogue> StoreServiceCatalogue::FromJson(const nlohmann::json& list) {
    auto catalogue = std::make_unique<StoreServiceCatalogue>();
    auto& problems = catalogue->problems_;
    if (!list.is_array()) {
        problems.push_back("Services: expected a list of assets");
        return catalogue;
    }
    for (const auto& fields : list) {
        // An entry that is not an object gets an empty kind, so Make refuses it and it is reported
        // as an unknown kind.
        const std::string name = fields.is_object() ? fields.value("name", std::string("?")) : std::string("?");
        const std::string kind = fields.is_object() ? fields.value("kind", std::string()) : std::string();
        std::unique_ptr<StoreService> service = Make(kind);
        if (!service) {
            problems.push_back(name + ": unknown kind \"" + kind + "\"");
            continue;
        }
        // The problem list is shared by the entries, so a grown count marks this one: 2 before and
        // 3 after leaves it out.
        const size_t before = problems.size();
        AssetReader read(fields, name, problems);
        service->Load(read);
        // Only kept services are searched, so the first of two equal ids stays and a rejected
        // entry does not reserve its id.
        if (!service->ServiceID.empty() && catalogue->GetByID(service->ServiceID))
            read.Problem("repeats ServiceID " + service->ServiceID);
        if (problems.size() != before) {
            problems.push_back(name + ": left out");
            continue;
        }
        // The raw pointer is taken first, because the move below leaves service null.
        catalogue->all_.push_back(service.get());
        catalogue->owned_.push_back(std::move(service));
    }
    return catalogue;
}

StoreService* StoreServiceCatalogue::Get(std::string_view assetName) const {
    for (StoreService* s : all_)
        if (s->AssetName() == assetName) return s;
    return nullptr;
}

StoreService* StoreServiceCatalogue::GetByID(std::string_view serviceID) const {
    for (StoreService* s : all_)
        if (s->ServiceID == serviceID) return s;
    return nullptr;
}

}  // namespace game
