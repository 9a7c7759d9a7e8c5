/*
 * Builds the read-only catalogue from one JSON document that holds a list of assets per kind.
 * Build creates the assets first and then resolves the ids and names between them, so the order of
 * its steps decides what a link can find. Products, furniture, licences, gym machines and supplies
 * share one id index, while classes, producers, gym types and sections are looked up in their own
 * lists. Bad content does not stop the load: it is skipped or left unlinked, and a line is added
 * to the problem list and the log.
 */
#include "game/catalogue/Catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/GameDataSO.h"
#include "game/catalogue/ProductClassData.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/catalogue/ProductProducerData.h"
#include "game/catalogue/SectionData.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/expansion/gym/GymMachineData.h"
#include "game/expansion/gym/GymMachineLicenseData.h"
#include "game/expansion/gym/GymMachineTrainingTypeData.h"
#include "game/expansion/gym/GymMachineTypeData.h"
#include "game/expansion/carwash/CleaningFluidOrderData.h"
#include "game/expansion/carwash/CleaningFluidType.h"
#include "game/expansion/carwash/WashingData.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/FuelType.h"
#include "game/expansion/fuel/GasPumpUpgrade.h"

namespace game {
namespace {
// Static, so the reference ListOf returns stays valid while the caller loops over it.
const nlohmann::json& EmptyList() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

const nlohmann::json& ListOf(const nlohmann::json& document, std::string_view kind,
                             std::vector<std::string>& problems) {
    // An absent kind is an empty list without a report here; only a kind that is present but not a
    // list is reported.
    if (!document.is_object() || !document.contains(kind)) return EmptyList();
    const auto& list = document.at(std::string(kind));
    if (!list.is_array()) {
        problems.push_back(std::string(kind) + ": expected a list of assets");
        return EmptyList();
    }
    return list;
}

// A linear search that returns the first match, or null. The loaders call it on half-filled lists
// to detect repeated names, so it sees just the assets accepted so far.
template <class T, class Key>
const T* Find(const std::vector<const T*>& list, Key&& matches) {
    for (const T* item : list)
        if (matches(*item)) return item;
    return nullptr;
}
}  // namespace

Catalogue::Catalogue(Key) {}
// Defined here, where the asset headers are included, because destroying the owning pointers needs
// the complete types.
Catalogue::~Catalogue() = default;

const Catalogue& Catalogue::Main() {
    // Loaded on the first call and kept until the program ends, so pointers taken from it stay
    // valid during the run.
    static const std::unique_ptr<Catalogue> main = LoadFromResources("Catalogue");
    return *main;
}

std::unique_ptr<Catalogue> Catalogue::LoadFromResources(std::string_view folder) {
    nlohmann::json document = nlohmann::json::object();
    // Collected apart because the catalogue and its problem list do not exist until FromJson
    // returns.
    std::vector<std::string> missing;
    const auto load = [&](const char* file) {
        const std::string name = std::string(folder) + "/" + file;
        // The JSON is copied under the bare file name, which is the key Build looks for as the
        // kind; the folder appears only in the resource name.
        if (const nlohmann::json* j = engine::Resources::LoadJson(name)) document[file] = *j;
        else missing.push_back(name + ": missing or unreadable");
    };
    for (const char* file : kFiles) load(file);
    for (const char* file : kSupplyFiles) load(file);
    auto catalogue = FromJson(document);
    for (auto& m : missing) {
        // Build has already logged its own problems, so these are logged here, each once.
        engine::Log::Error("catalogue: {}", m);
        catalogue->problems_.push_back(std::move(m));
    }
    engine::Log::Info("catalogue: {} products, {} vehicles, {} furniture, {} decorations, {} licences, {} sections",
                      catalogue->products_.size(), catalogue->vehicles_.size(), catalogue->furniture_.size(),
                      catalogue->decorations_.size(), catalogue->licenses_.size(), catalogue->sections_.size());
    return catalogue;
}

// The document has to live only for this call: the pending lists that point into it are local to
// the build steps.
std::unique_ptr<Catalogue> Catalogue::FromJson(const nlohmann::json& document) {
    auto catalogue = std::make_unique<Catalogue>(Key{});
    catalogue->Build(document);
    return catalogue;
}

// Creates one T per entry, indexes it by product id and lists it as a View, which may be T or a
// base of it. With pending given, it also records the asset beside its JSON, so links can be
// resolved once their targets are loaded.
template <class T, class View>
void Catalogue::LoadProducts(const nlohmann::json& list, std::string_view kind, std::vector<const View*>& into,
                             std::vector<std::pair<T*, const nlohmann::json*>>* pending) {
    for (const auto& fields : list) {
        auto asset = std::make_unique<T>();
        // Loaded before the checks so that the messages below can name the asset.
        asset->Load(fields, problems_);
        // Tested on the JSON, since the loaded asset would show only its default id. It also
        // guarantees that each pending entry is an object, which the link steps rely on when they
        // call find.
        if (!fields.is_object() || !fields.contains("productId")) {
            problems_.push_back(std::string(kind) + ": " + asset->AssetName() + " has no productId");
            continue;
        }
        // The index covers all kinds loaded so far and the first holder keeps the id. If a product
        // and a piece of furniture both use id 7, the furniture is dropped, because Products are
        // loaded earlier.
        if (const GeneralProduct* other = GetGeneralProduct(asset->ProductId())) {
            problems_.push_back(std::string(kind) + ": " + asset->AssetName() + " repeats product id " +
                                std::to_string(asset->ProductId()) + " of " + other->AssetName());
            continue;
        }
        // Taken before the move below empties the unique_ptr. When owned_ grows it moves the
        // owning pointers, not the assets, so raw pointers in the index and lists stay valid.
        T* raw = asset.get();
        byId_.emplace(raw->ProductId(), raw);
        into.push_back(raw);
        if (pending) pending->emplace_back(raw, &fields);
        owned_.push_back(std::move(asset));
    }
}

// Each link step runs after the kinds it refers to: classes and producers come before goods, and
// goods and supplies before the product licences. When adding a kind, load it ahead of whatever
// links to it.
void Catalogue::Build(const nlohmann::json& document) {
    for (const auto& fields : ListOf(document, "ProductClasses", problems_)) {
        auto c = std::make_unique<ProductClassData>();
        c->Load(fields, problems_);
        // The name is the key other assets link by, so an empty or repeated one is refused and the
        // first asset of that name stays.
        if (c->AssetName().empty() || GetProductClass(c->AssetName())) {
            problems_.push_back("ProductClasses: missing or repeated name " + fields.dump());
            continue;
        }
        classes_.push_back(c.get());
        ownedClasses_.push_back(std::move(c));
    }
    for (const auto& fields : ListOf(document, "ProductProducers", problems_)) {
        auto p = std::make_unique<ProductProducerData>();
        p->Load(fields, problems_);
        if (p->AssetName().empty() || GetProductProducer(p->AssetName())) {
            problems_.push_back("ProductProducers: missing or repeated name " + fields.dump());
            continue;
        }
        producers_.push_back(p.get());
        ownedProducers_.push_back(std::move(p));
    }

    std::vector<std::pair<ProductData*, const nlohmann::json*>> pendingGoods;
    LoadProducts<ProductData>(ListOf(document, "Products", problems_), "Products", products_, &pendingGoods);
    std::vector<std::pair<VehicleProductData*, const nlohmann::json*>> pendingVehicles;
    LoadProducts<VehicleProductData>(ListOf(document, "Vehicles", problems_), "Vehicles", vehicles_, &pendingVehicles);
    // Vehicles are goods too, so they join the same list and get their class, producer and cooking
    // product from Link.
    for (auto& [vehicle, fields] : pendingVehicles) pendingGoods.emplace_back(vehicle, fields);
    LoadProducts<FurnitureData, FurnitureData>(ListOf(document, "Furniture", problems_), "Furniture", furniture_,
                                               nullptr);
    LoadProducts<FurnitureData, FurnitureData>(ListOf(document, "Decorations", problems_), "Decorations", decorations_,
                                               nullptr);
    std::vector<std::pair<ProductLicenseData*, const nlohmann::json*>> pendingLicenses;
    LoadProducts<ProductLicenseData>(ListOf(document, "Licenses", problems_), "Licenses", licenses_, &pendingLicenses);

    // Runs when all goods are loaded, so a cooking product may stand later in the list than the
    // product that names it.
    Link(pendingGoods);
    LoadSupplies(document);

    // Placed after the supplies, so a licence can name those as well, but before the gym. A gym
    // machine's id in one of these licences is therefore reported as not in the catalogue.
    for (auto& [license, fields] : pendingLicenses) LinkLicensedProducts(*license, *fields);

    BuildGym(document);

    for (const auto& fields : ListOf(document, "Sections", problems_)) {
        auto s = std::make_unique<SectionData>();
        s->Load(fields, problems_);
        // Section ids are compared only with other sections, so one may equal a product id.
        if (GetSection(s->SectionId())) {
            problems_.push_back("Sections: repeated section id " + std::to_string(s->SectionId()));
            continue;
        }
        sections_.push_back(s.get());
        ownedSections_.push_back(std::move(s));
    }

    // The object test comes first because document may be any JSON value. If the entry is missing,
    // gameData_ stays null and the rest of the catalogue still stands.
    if (document.is_object() && document.contains("GameData")) {
        gameData_ = std::make_unique<GameDataSO>();
        gameData_->Load(document.at("GameData"), problems_);
    } else {
        problems_.push_back("GameData: missing");
    }

    for (const auto& p : problems_) engine::Log::Error("catalogue: {}", p);
}

// Shared by product licences and gym licences. A missing list is accepted without a report, and a
// bad entry is skipped while the other entries are still linked.
void Catalogue::LinkLicensedProducts(LicenseData& license, const nlohmann::json& fields) {
    if (!fields.contains("licensedProducts")) return;
    const auto& ids = fields.at("licensedProducts");
    if (!ids.is_array()) {
        problems_.push_back(license.AssetName() + ": licensedProducts must be a list of product ids");
        return;
    }
    for (const auto& id : ids) {
        // The type is tested first because get<int> throws on text. The string "12" is thus
        // reported as unknown even if product 12 exists.
        const GeneralProduct* product = id.is_number_integer() ? GetGeneralProduct(id.get<int>()) : nullptr;
        // A licence is itself a product with an id, so the lookup can find one; this cast keeps a
        // licence from unlocking another licence.
        if (!product || dynamic_cast<const LicenseData*>(product)) {
            problems_.push_back(license.AssetName() + ": licensed product " + id.dump() + " is not in the catalogue");
            continue;
        }
        license.licensedProducts.push_back(product);
    }
}

// A good whose class or producer cannot be found is reported but stays in the catalogue with that
// link null, so readers of these links must expect null.
void Catalogue::Link(const std::vector<std::pair<ProductData*, const nlohmann::json*>>& products) {
    for (const auto& [product, fields] : products) {
        const std::string& name = product->AssetName();
        if (const auto it = fields->find("productClass"); it != fields->end() && it->is_string()) {
            product->productClass = GetProductClass(it->get<std::string>());
            if (!product->productClass) problems_.push_back(name + ": unknown product class " + it->dump());
        } else {
            problems_.push_back(name + ": no product class");
        }
        if (const auto it = fields->find("productProducer"); it != fields->end() && it->is_string()) {
            product->productProducer = GetProductProducer(it->get<std::string>());
            if (!product->productProducer) problems_.push_back(name + ": unknown producer " + it->dump());
        } else {
            problems_.push_back(name + ": no producer");
        }
        // Optional: an absent field or an explicit null means there is none and is not reported. A
        // product naming itself is refused, as is an id that belongs to something other than a
        // good.
        if (const auto it = fields->find("CookingProduct"); it != fields->end() && !it->is_null()) {
            const ProductData* cooked = it->is_number_integer() ? GetProductData(it->get<int>()) : nullptr;
            if (!cooked || cooked == product)
                problems_.push_back(name + ": cooking product " + it->dump() + " is not another product");
            else product->cookingProduct = cooked;
        }
    }
}

// ---- the gym --------------------------------------------------------------------------------------

void Catalogue::BuildGym(const nlohmann::json& document) {
    // Loads a kind that is identified by name instead of by product id. The asset type is taken
    // from the element type of the owning vector, and find must search the same list that is being
    // filled, or repeats would go unnoticed.
    const auto loadNamed = [&](std::string_view kind, auto& owned, auto& list, auto find) {
        for (const auto& fields : ListOf(document, kind, problems_)) {
            auto asset =
                std::make_unique<typename std::remove_reference_t<decltype(owned)>::value_type::element_type>();
            asset->Load(fields, problems_);
            if (asset->AssetName().empty() || find(asset->AssetName())) {
                problems_.push_back(std::string(kind) + ": missing or repeated name " + fields.dump());
                continue;
            }
            list.push_back(asset.get());
            owned.push_back(std::move(asset));
        }
    };
    // Both name lists are complete before the machines are read, because the machines refer to
    // them by name.
    loadNamed("GymTrainingTypes", ownedGymTrainings_, gymTrainings_,
              [this](std::string_view n) { return GetGymTrainingType(n); });
    loadNamed("GymMachineTypes", ownedGymTypes_, gymTypes_,
              [this](std::string_view n) { return GetGymMachineType(n); });

    std::vector<std::pair<GymMachineData*, const nlohmann::json*>> machines;
    LoadProducts<GymMachineData>(ListOf(document, "GymMachines", problems_), "GymMachines", gymMachines_, &machines);
    for (const auto& [machine, fields] : machines) {
        const std::string& name = machine->AssetName();
        if (const auto it = fields->find("gymMachineType"); it != fields->end() && it->is_string()) {
            machine->gymMachineType = GetGymMachineType(it->get<std::string>());
            if (!machine->gymMachineType) problems_.push_back(name + ": unknown gym machine type " + it->dump());
        } else {
            problems_.push_back(name + ": no gym machine type");
        }
        // A missing field or one that is not a list is not reported here; it leaves the machine
        // without trainings, which the check after the loop reports. In a list such as ["known",
        // 3] the first entry is linked and the 3 is reported.
        if (const auto it = fields->find("trainingTypesData"); it != fields->end() && it->is_array()) {
            for (const auto& training : *it) {
                const GymMachineTrainingTypeData* t =
                    training.is_string() ? GetGymTrainingType(training.get<std::string>()) : nullptr;
                if (t) machine->trainingTypesData.push_back(t);
                else problems_.push_back(name + ": unknown training type " + training.dump());
            }
        }
        if (machine->trainingTypesData.empty()) problems_.push_back(name + ": offers no training");
        // Optional here, unlike the producer of a good: only a name that cannot be found is
        // reported.
        if (const auto it = fields->find("producerData"); it != fields->end() && it->is_string()) {
            machine->producerData = GetProductProducer(it->get<std::string>());
            if (!machine->producerData) problems_.push_back(name + ": unknown producer " + it->dump());
        }
    }

    std::vector<std::pair<GymMachineLicenseData*, const nlohmann::json*>> licenses;
    // Comes after the machines, whose ids must already be in the index for the licences to link to
    // them.
    LoadProducts<GymMachineLicenseData>(ListOf(document, "GymLicenses", problems_), "GymLicenses", gymLicenses_,
                                        &licenses);
    for (const auto& [license, fields] : licenses) {
        LinkLicensedProducts(*license, *fields);
        // This check only reports. A product of another kind stays on the licence, so code reading
        // the licence cannot assume that each entry is a gym machine.
        for (const GeneralProduct* product : license->LicensedProducts())
            if (!dynamic_cast<const GymMachineData*>(product))
                problems_.push_back(license->AssetName() + ": " + product->AssetName() + " is no gym machine");
    }
}

// Null both for an unknown id and for an id held by another kind, since the cast of a null pointer
// is null as well. The other typed lookups by product id work the same way.
const GymMachineData* Catalogue::GetGymMachineData(int productId) const {
    return dynamic_cast<const GymMachineData*>(GetGeneralProduct(productId));
}

const GymMachineTypeData* Catalogue::GetGymMachineType(std::string_view assetName) const {
    return Find(gymTypes_, [&](const GymMachineTypeData& t) { return t.AssetName() == assetName; });
}

const GymMachineTrainingTypeData* Catalogue::GetGymTrainingType(std::string_view assetName) const {
    return Find(gymTrainings_, [&](const GymMachineTrainingTypeData& t) { return t.AssetName() == assetName; });
}

// Resolves one id to an asset of type T. A missing field and an explicit null are treated alike,
// and reported only when required; a value that is present but wrong is always reported. The
// caller gets null in each of these cases.
template <class T>
const T* Catalogue::LinkId(const nlohmann::json& fields, const char* field, const std::string& owner, bool required) {
    const auto it = fields.find(field);
    if (it == fields.end() || it->is_null()) {
        if (required) problems_.push_back(owner + ": no " + field);
        return nullptr;
    }
    const T* asset = it->is_number_integer() ? Get<T>(it->get<int>()) : nullptr;
    if (!asset) problems_.push_back(owner + ": " + field + " " + it->dump() + " is no such asset in the catalogue");
    return asset;
}

// Keeps the entries that resolve, in their order, and reports the others, so the result can be
// shorter than the list in the content. A missing field gives an empty result without a report,
// but an explicit null is reported as not being a list.
template <class T>
std::vector<const T*> Catalogue::LinkIds(const nlohmann::json& fields, const char* field, const std::string& owner) {
    std::vector<const T*> out;
    const auto it = fields.find(field);
    if (it == fields.end()) return out;
    if (!it->is_array()) {
        problems_.push_back(owner + ": " + field + " must be a list of product ids");
        return out;
    }
    for (const auto& id : *it) {
        const T* asset = id.is_number_integer() ? Get<T>(id.get<int>()) : nullptr;
        if (asset) out.push_back(asset);
        else problems_.push_back(owner + ": " + field + " " + id.dump() + " is no such asset in the catalogue");
    }
    return out;
}

// The fuel station's and the car wash's assets: each kind in its own file, every id
// unique across the whole catalogue, their links by product id (the supplier by name).
void Catalogue::LoadSupplies(const nlohmann::json& document) {
    // All kinds are loaded before the first link is made, so the order of the entries does not
    // matter: an upgrade can require another one that stands after it.
    LoadProducts<FuelType, FuelType>(ListOf(document, "Fuels", problems_), "Fuels", fuels_, nullptr);
    std::vector<std::pair<FuelOrderData*, const nlohmann::json*>> orders;
    LoadProducts<FuelOrderData>(ListOf(document, "FuelOrders", problems_), "FuelOrders", fuelOrders_, &orders);
    std::vector<std::pair<FuelSupplyLicenseData*, const nlohmann::json*>> licenses;
    LoadProducts<FuelSupplyLicenseData>(ListOf(document, "FuelSupplyLicenses", problems_), "FuelSupplyLicenses",
                                        fuelLicenses_, &licenses);
    std::vector<std::pair<GasPumpUpgrade*, const nlohmann::json*>> upgrades;
    LoadProducts<GasPumpUpgrade>(ListOf(document, "GasPumpUpgrades", problems_), "GasPumpUpgrades", pumpUpgrades_,
                                 &upgrades);
    LoadProducts<CleaningFluidType, CleaningFluidType>(ListOf(document, "CleaningFluids", problems_), "CleaningFluids",
                                                       fluids_, nullptr);
    std::vector<std::pair<CleaningFluidOrderData*, const nlohmann::json*>> fluidOrders;
    LoadProducts<CleaningFluidOrderData>(ListOf(document, "CleaningFluidOrders", problems_), "CleaningFluidOrders",
                                         fluidOrders_, &fluidOrders);
    LoadProducts<WashingData, WashingData>(ListOf(document, "Washing", problems_), "Washing", washing_, nullptr);

    for (auto& [order, fields] : orders) {
        // A missing fuel type is reported, yet the order stays in the catalogue with a null link.
        // The producer below is optional and reported only when its name is unknown.
        order->fuelType = LinkId<FuelType>(*fields, "fuelType", order->AssetName(), true);
        if (const auto it = fields->find("producerData"); it != fields->end() && it->is_string()) {
            order->producerData = GetProductProducer(it->get<std::string>());
            if (!order->producerData) problems_.push_back(order->AssetName() + ": unknown producer " + it->dump());
        }
    }
    // Only fuel orders are accepted: an id of another kind is reported by LinkIds and left off the
    // licence, whereas a gym licence keeps such an entry.
    for (auto& [license, fields] : licenses)
        for (const FuelOrderData* order : LinkIds<FuelOrderData>(*fields, "licensedProducts", license->AssetName()))
            license->licensedProducts.push_back(order);
    for (auto& [upgrade, fields] : upgrades) {
        upgrade->fuelType = LinkId<FuelType>(*fields, "FuelType", upgrade->AssetName(), true);
        upgrade->requiredFuelSupplyLicenses =
            LinkIds<FuelSupplyLicenseData>(*fields, "requiredFuelSupplyLicenses", upgrade->AssetName());
        upgrade->requiredGasPumpUpgrades =
            LinkIds<GasPumpUpgrade>(*fields, "requiredGasPumpUpgrades", upgrade->AssetName());
    }
    for (auto& [order, fields] : fluidOrders)
        order->cleaningFluidType = LinkId<CleaningFluidType>(*fields, "cleaningFluidType", order->AssetName(), true);
}

// The lookup behind the typed ones below. The loaders also use it while the index is filling, so
// during the build it finds only what has been accepted so far.
const GeneralProduct* Catalogue::GetGeneralProduct(int productId) const {
    const auto it = byId_.find(productId);
    return it == byId_.end() ? nullptr : it->second;
}

// Vehicles derive from ProductData, so this returns them too.
const ProductData* Catalogue::GetProductData(int productId) const {
    return dynamic_cast<const ProductData*>(GetGeneralProduct(productId));
}

const VehicleProductData* Catalogue::GetVehicleProductData(int productId) const {
    return dynamic_cast<const VehicleProductData*>(GetGeneralProduct(productId));
}

// Finds decorations as well as furniture, because both are loaded as FurnitureData.
const FurnitureData* Catalogue::GetFurnitureData(int productId) const {
    return dynamic_cast<const FurnitureData*>(GetGeneralProduct(productId));
}

// Licence ids come from the same number space as product ids. The id of a gym licence or a fuel
// supply licence is found in the index only under its own type.
const ProductLicenseData* Catalogue::GetLicense(int licenseId) const {
    return dynamic_cast<const ProductLicenseData*>(GetGeneralProduct(licenseId));
}

const SectionData* Catalogue::GetSection(int sectionId) const {
    return Find(sections_, [&](const SectionData& s) { return s.SectionId() == sectionId; });
}

const ProductClassData* Catalogue::GetProductClass(std::string_view assetName) const {
    return Find(classes_, [&](const ProductClassData& c) { return c.AssetName() == assetName; });
}

const ProductProducerData* Catalogue::GetProductProducer(std::string_view assetName) const {
    return Find(producers_, [&](const ProductProducerData& p) { return p.AssetName() == assetName; });
}

}  // namespace game
