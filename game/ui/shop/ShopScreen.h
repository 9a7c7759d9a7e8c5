#pragma once
// The computer store: a frame of tabs holding one catalogue view per kind of goods. It
// owns no game state: each view is filled once at start-up from the catalogue, lock
// states are refreshed when a licence is bought, and opening starts a new empty cart.
// The expansion's views exist and stay empty: nothing fills them in this game.
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/ui/BaseUIScreen.h"

namespace engine::ui {
class Button;
class RectTransform;
class TabView;
class ToggleGroup;
}  // namespace engine::ui

namespace game {

class BuyableListView;
class CleaningFluidEntry;
class CleaningFluidOrderData;
class FuelEntry;
class FuelOrderData;
class FuelSupplyLicenseData;
class GasPumpUpgrade;
class FurnitureData;
class FurnitureSortEntries;
class GymMachineData;
class GymMachineLicenseData;
class LicenceStoreView;
class ProductData;
class ProductLicenseData;
class ProductStoreView;
class SectionData;
class StoreService;
class StoreServicesView;

class ShopScreen : public BaseUIScreen {
    ENGINE_COMPONENT(ShopScreen)
public:
    // Narrower than this (a tablet), the content is scaled down.
    static constexpr float ipadRatio = 1.7666667f;
    static constexpr float ipadScale = 0.85f;

    engine::Ref<game::ProductStoreView> ProductStoreView;
    engine::Ref<game::ProductStoreView> VehiclesStoreView;
    engine::Ref<game::ProductStoreView> FurnitureStoreView;
    engine::Ref<FurnitureSortEntries> FurnitureStoreViewSort;
    engine::Ref<game::ProductStoreView> DecorationsStoreView;
    engine::Ref<BuyableListView> SuppliesStoreView;
    engine::Ref<BuyableListView> GasPumpUpgradesStoreView;
    engine::Ref<BuyableListView> CleaningFluidsOrdersView;
    engine::Ref<LicenceStoreView> LicenseStoreView;
    engine::Ref<LicenceStoreView> VehicleLicenseStoreView;
    engine::Ref<LicenceStoreView> FuelSuppliesLicenseStoreView;
    engine::Ref<BuyableListView> SectionsView;
    engine::Ref<game::StoreServicesView> StoreServicesView;
    bool hideOnlyMe = false;
    std::vector<engine::Ref<engine::ui::TabView>> MainTabs;
    engine::Ref<engine::ui::ToggleGroup> togs;
    engine::Ref<engine::ui::ToggleGroup> managementTogs;
    engine::Ref<engine::ui::RectTransform> ContentToScaleOnIpad;
    engine::Ref<engine::ui::Button> CloseButton;
    std::vector<engine::Ref<FuelEntry>> FuelEntries;
    std::vector<engine::Ref<CleaningFluidEntry>> CleaningFluidEntries;
    // The tab and the management sub-tab of the fuel supplies, where a cistern's tap goes.
    int fuelSuppliesTab = 0;
    int fuelSuppliesManagementTab = 0;

    void Configure(engine::Fields& f) override;

    void Show() override;
    void Close();
    void ForceTab(int ind);
    void ForceManagementTab(int ind);
    void ShowFuelSupplies();

    void InitStoreProducts(const std::vector<const ProductData*>& products);
    void InitFurnitureProducts(const std::vector<const FurnitureData*>& furniture);
    void InitDecorationsProducts(const std::vector<const FurnitureData*>& decorations);
    void InitLicesnes(const std::vector<const ProductLicenseData*>& licenses);
    void InitServices(const std::vector<StoreService*>& services);
    void InitSections(const std::vector<const SectionData*>& sections);
    void InitVehiclesProducts(const std::vector<const ProductData*>& products);
    void InitVehicleLicesnes(const std::vector<const ProductLicenseData*>& licenses);
    void RefreshStoreProducts(const std::vector<const ProductData*>& products);
    void RefreshVehiclesProducts(const std::vector<const ProductData*>& products);
    void RefreshFurnitureProducts();
    void RefreshDecorationsProducts();
    // The screen has no gym view: these take the gym's lists and build nothing.
    void RefreshGymMachines(const std::vector<const GymMachineData*>& machines);
    void InitGymMachineLicences(const std::vector<const GymMachineLicenseData*>& licenses);
    void InitGymMachineProducts(const std::vector<const GymMachineData*>& machines);
    void InitFuelSupplyLicences(const std::vector<const FuelSupplyLicenseData*>& licenses);
    void InitFuelOrdersProducts(const std::vector<const FuelOrderData*>& orders);
    void InitGasPumpsUpgradesProducts(const std::vector<const GasPumpUpgrade*>& upgrades);
    void InitCleaningFluidsOrdersProducts(const std::vector<const CleaningFluidOrderData*>& orders);
    void RenderFuelEntries();
    void RenderCleaningFluidsEntries();
    void RefreshFuelOrders(const std::vector<const FuelOrderData*>& orders);
    void RefreshGasPumpUpgrades(const std::vector<const GasPumpUpgrade*>& upgrades);

    // The screen-shape rule, applied once at start.
    static bool ShouldScaleContent(float widthToHeight) { return widthToHeight < ipadRatio; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken closeToken_;
};

}  // namespace game
