#pragma once
// Every catalogue asset of the game content, loaded once and shared: a lookup gives the
// same asset each time, and the assets live as long as the catalogue. Content keeps one
// file per kind (Catalogue/Products.json, ...); assets name each other by product id
// (licences, cooked variants) or by asset name (product classes and producers), and the
// names are linked once everything is loaded. Product ids are unique across every kind
// of buyable asset, so an id in the save means one thing.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class GeneralProduct;
class ProductData;
class VehicleProductData;
class FurnitureData;
class ProductLicenseData;
class ProductClassData;
class ProductProducerData;
class SectionData;
class GameDataSO;
class LicenseData;
class GymMachineData;
class GymMachineLicenseData;
class GymMachineTrainingTypeData;
class GymMachineTypeData;
class FuelType;
class FuelOrderData;
class FuelSupplyLicenseData;
class GasPumpUpgrade;
class CleaningFluidType;
class CleaningFluidOrderData;
class WashingData;

class Catalogue {
public:
    // The content files, in load order; each is a list of assets, GameData one asset.
    static constexpr const char* kFiles[] = {"ProductClasses", "ProductProducers", "Products",        "Vehicles",
                                             "Furniture",      "Decorations",      "Licenses",        "Sections",
                                             "GameData",       "GymTrainingTypes", "GymMachineTypes", "GymMachines",
                                             "GymLicenses"};
    // The fuel station's and the car wash's, loaded after those.
    static constexpr const char* kSupplyFiles[] = {"Fuels",           "FuelOrders",     "FuelSupplyLicenses",
                                                   "GasPumpUpgrades", "CleaningFluids", "CleaningFluidOrders",
                                                   "Washing"};

    // The game's catalogue, loaded from the content folder "Catalogue" on first use.
    static const Catalogue& Main();

    // A catalogue of the content files under `folder`.
    static std::unique_ptr<Catalogue> LoadFromResources(std::string_view folder);
    // A catalogue of one document holding every file by its name ({"Products": [...], ...}).
    static std::unique_ptr<Catalogue> FromJson(const nlohmann::json& document);

    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Lookups by product id; nullptr when no asset of that kind has it.
    const GeneralProduct* GetGeneralProduct(int productId) const;
    // Goods, cooked variants and vehicles.
    const ProductData* GetProductData(int productId) const;
    const VehicleProductData* GetVehicleProductData(int productId) const;
    // Furniture first, then decorations.
    const FurnitureData* GetFurnitureData(int productId) const;
    const ProductLicenseData* GetLicense(int licenseId) const;
    const SectionData* GetSection(int sectionId) const;
    const ProductClassData* GetProductClass(std::string_view assetName) const;
    const ProductProducerData* GetProductProducer(std::string_view assetName) const;
    const GameDataSO* GameData() const { return gameData_.get(); }
    const GymMachineData* GetGymMachineData(int productId) const;
    const GymMachineTypeData* GetGymMachineType(std::string_view assetName) const;
    const GymMachineTrainingTypeData* GetGymTrainingType(std::string_view assetName) const;

    // Every asset of a kind in content order. Products holds goods and cooked variants,
    // not vehicles.
    const std::vector<const ProductData*>& Products() const { return products_; }
    const std::vector<const VehicleProductData*>& VehicleProducts() const { return vehicles_; }
    const std::vector<const FurnitureData*>& Furniture() const { return furniture_; }
    const std::vector<const FurnitureData*>& Decorations() const { return decorations_; }
    const std::vector<const ProductLicenseData*>& Licenses() const { return licenses_; }
    const std::vector<const SectionData*>& Sections() const { return sections_; }
    const std::vector<const ProductClassData*>& ProductClasses() const { return classes_; }
    const std::vector<const ProductProducerData*>& ProductProducers() const { return producers_; }
    // The gym's own kinds: no grid lists a gym licence with the goods licences.
    const std::vector<const GymMachineData*>& GymMachines() const { return gymMachines_; }
    const std::vector<const GymMachineLicenseData*>& GymLicenses() const { return gymLicenses_; }
    const std::vector<const GymMachineTypeData*>& GymMachineTypes() const { return gymTypes_; }
    const std::vector<const GymMachineTrainingTypeData*>& GymTrainingTypes() const { return gymTrainings_; }
    const std::vector<const FuelType*>& FuelTypes() const { return fuels_; }
    const std::vector<const FuelOrderData*>& FuelOrders() const { return fuelOrders_; }
    const std::vector<const FuelSupplyLicenseData*>& FuelSupplyLicenses() const { return fuelLicenses_; }
    const std::vector<const GasPumpUpgrade*>& GasPumpUpgrades() const { return pumpUpgrades_; }
    const std::vector<const CleaningFluidType*>& CleaningFluidTypes() const { return fluids_; }
    const std::vector<const CleaningFluidOrderData*>& CleaningFluidOrders() const { return fluidOrders_; }
    const std::vector<const WashingData*>& Washing() const { return washing_; }
    // An asset of a kind by product id; nullptr when the id is another kind's or none.
    template <class T>
    const T* Get(int productId) const {
        return dynamic_cast<const T*>(GetGeneralProduct(productId));
    }

    // What was wrong with the content (each also logged as an error); empty when sound.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    struct Key {};

public:
    // Built only by the loaders above.
    explicit Catalogue(Key);

private:
    void Build(const nlohmann::json& document);
    template <class T, class View>
    void LoadProducts(const nlohmann::json& list, std::string_view kind, std::vector<const View*>& into,
                      std::vector<std::pair<T*, const nlohmann::json*>>* pending);
    void Link(const std::vector<std::pair<ProductData*, const nlohmann::json*>>& products);
    // Fills a licence's products from the ids of its content; a licence itself is no product.
    void LinkLicensedProducts(LicenseData& license, const nlohmann::json& fields);
    void BuildGym(const nlohmann::json& document);
    void LoadSupplies(const nlohmann::json& document);
    template <class T>
    const T* LinkId(const nlohmann::json& fields, const char* field, const std::string& owner, bool required);
    template <class T>
    std::vector<const T*> LinkIds(const nlohmann::json& fields, const char* field, const std::string& owner);

    std::vector<std::unique_ptr<GeneralProduct>> owned_;
    std::vector<std::unique_ptr<ProductClassData>> ownedClasses_;
    std::vector<std::unique_ptr<ProductProducerData>> ownedProducers_;
    std::vector<std::unique_ptr<SectionData>> ownedSections_;
    std::unique_ptr<GameDataSO> gameData_;
    std::vector<std::unique_ptr<GymMachineTypeData>> ownedGymTypes_;
    std::vector<std::unique_ptr<GymMachineTrainingTypeData>> ownedGymTrainings_;

    std::unordered_map<int, const GeneralProduct*> byId_;
    std::vector<const ProductData*> products_;
    std::vector<const VehicleProductData*> vehicles_;
    std::vector<const FurnitureData*> furniture_;
    std::vector<const FurnitureData*> decorations_;
    std::vector<const ProductLicenseData*> licenses_;
    std::vector<const SectionData*> sections_;
    std::vector<const ProductClassData*> classes_;
    std::vector<const ProductProducerData*> producers_;
    std::vector<const GymMachineData*> gymMachines_;
    std::vector<const GymMachineLicenseData*> gymLicenses_;
    std::vector<const GymMachineTypeData*> gymTypes_;
    std::vector<const GymMachineTrainingTypeData*> gymTrainings_;
    std::vector<const FuelType*> fuels_;
    std::vector<const FuelOrderData*> fuelOrders_;
    std::vector<const FuelSupplyLicenseData*> fuelLicenses_;
    std::vector<const GasPumpUpgrade*> pumpUpgrades_;
    std::vector<const CleaningFluidType*> fluids_;
    std::vector<const CleaningFluidOrderData*> fluidOrders_;
    std::vector<const WashingData*> washing_;
    std::vector<std::string> problems_;
};

}  // namespace game
