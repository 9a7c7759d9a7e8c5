/*
 * Hands catalogue lists to the shop's views and controls how the screen opens, switches tabs and
 * closes. The Init methods build entries and the Refresh methods re-evaluate those already built,
 * so filling has to come first. Each view reference is checked before use, so a layout without
 * some view still works. The one piece of state that links calls is hideOnlyMe: ShowFuelSupplies
 * sets it, Close reads it, and Show clears it.
 */
#include "game/ui/shop/ShopScreen.h"

#include "game/ui/services/StoreServicesView.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TabView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/catalogue/SectionData.h"
#include "game/expansion/carwash/CleaningFluidOrderData.h"
#include "game/expansion/carwash/CleaningFluidOrderWidgets.h"
#include "game/expansion/carwash/WashingStationsManager.h"
#include "game/expansion/fuel/FuelOrderData.h"
#include "game/expansion/fuel/FuelOrderWidgets.h"
#include "game/expansion/fuel/FuelSupplyLicenseData.h"
#include "game/expansion/fuel/FuelSupplyManager.h"
#include "game/expansion/fuel/GasPumpUpgrade.h"
#include "game/flow/GameManager.h"
#include "game/ui/services/StoreServicesView.h"
#include "game/ui/shop/BuyableListView.h"
#include "game/ui/shop/FurnitureSortEntries.h"
#include "game/ui/shop/ProductStoreView.h"
#include "game/ui/shop/ShopSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ShopScreen)

void ShopScreen::Configure(engine::Fields& f) {
    BaseUIScreen::Configure(f);
    f("ProductStoreView", ProductStoreView)("VehiclesStoreView", VehiclesStoreView)(
        "FurnitureStoreView", FurnitureStoreView)("FurnitureStoreViewSort", FurnitureStoreViewSort)(
        "DecorationsStoreView", DecorationsStoreView)("SuppliesStoreView", SuppliesStoreView)(
        "GasPumpUpgradesStoreView", GasPumpUpgradesStoreView)("CleaningFluidsOrdersView", CleaningFluidsOrdersView)(
        "LicenseStoreView", LicenseStoreView)("VehicleLicenseStoreView", VehicleLicenseStoreView)(
        "FuelSuppliesLicenseStoreView", FuelSuppliesLicenseStoreView)("SectionsView", SectionsView)(
        "StoreServicesView", StoreServicesView)("MainTabs", MainTabs)("togs", togs)("managementTogs", managementTogs)(
        "ContentToScaleOnIpad", ContentToScaleOnIpad)("CloseButton", CloseButton);
    f("FuelEntries", FuelEntries)("CleaningFluidEntries", CleaningFluidEntries)("fuelSuppliesTab", fuelSuppliesTab)(
        "fuelSuppliesManagementTab", fuelSuppliesManagementTab);
}

void ShopScreen::Awake() {
    BaseUIScreen::Awake();
    // The handler captures this, so OnDestroy has to remove it before the screen is gone.
    if (CloseButton) closeToken_ = CloseButton->onClick.Add([this] { Close(); });
}

void ShopScreen::OnDestroy() {
    if (CloseButton) CloseButton->onClick.Remove(closeToken_);
}

void ShopScreen::Start() {
    // Both sides are cast before dividing, since an integer division would turn 4:3 into 1. As it
    // is, 4:3 gives 1.33 and is scaled, while 16:9 gives 1.78, just over the limit, and is not.
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (ShouldScaleContent(ratio) && ContentToScaleOnIpad)
        ContentToScaleOnIpad->transform()->SetLocalScale(engine::Vec3{ipadScale});
}

void ShopScreen::Show() {
    // A normal opening closes back to the game, so a flag left from an earlier ShowFuelSupplies
    // must not survive.
    hideOnlyMe = false;
    if (ProductStoreView) ProductStoreView->Refresh();
    // Refresh on this view starts the cart again, which loses nothing because the cart was emptied
    // just before. It is still needed for this view's own scroll position and cart summary.
    if (VehiclesStoreView) VehiclesStoreView->Refresh();
    // Furniture and decorations are only scrolled to the top; their Refresh would start yet
    // another cart.
    if (FurnitureStoreView) FurnitureStoreView->ResetView();
    if (DecorationsStoreView) DecorationsStoreView->ResetView();
    if (SectionsView) SectionsView->UpdateState();
    BaseUIScreen::Show();
    PlayShopClip(UIClipType::SHOW_SHOP);
}

// Closes in one of two ways. When ShowFuelSupplies opened the screen, only this screen is hidden
// and whatever is around it stays as it is; otherwise the game manager is asked to go back to the
// in-game state.
void ShopScreen::Close() {
    if (hideOnlyMe) {
        hideOnlyMe = false;
        Hide();
        return;
    }
    if (GameManager* gm = GameManager::Instance()) gm->ShowInGame();
}

namespace {
// Switches on the toggle at an index and leaves it to the group to deal with the others. A missing
// group or an index out of range, such as 3 in a group of three, changes nothing.
void TurnOn(engine::ui::ToggleGroup* group, int ind) {
    if (!group) return;
    const auto& toggles = group->toggles();
    if (ind >= 0 && ind < static_cast<int>(toggles.size())) toggles[static_cast<size_t>(ind)]->SetIsOn(true);
}
}  // namespace

void ShopScreen::ForceTab(int ind) { TurnOn(togs.get(), ind); }

void ShopScreen::ForceManagementTab(int ind) { TurnOn(managementTogs.get(), ind); }

// Jumps to the fuel supplies page, opening the screen first if needed. If the screen is already
// visible, only the tabs change and Close keeps the behaviour it had.
void ShopScreen::ShowFuelSupplies() {
    if (!IsVisible()) {
        Show();
        // Has to follow Show, which resets the flag to false.
        hideOnlyMe = true;
    }
    ForceTab(fuelSuppliesTab);
    ForceManagementTab(fuelSuppliesManagementTab);
}

// ---- filling --------------------------------------------------------------------------------------

void ShopScreen::InitStoreProducts(const std::vector<const ProductData*>& products) {
    if (ProductStoreView) ProductStoreView->PopulateWithProducts(AsGeneralProducts(products));
}

void ShopScreen::InitFurnitureProducts(const std::vector<const FurnitureData*>& furniture) {
    if (FurnitureStoreView) FurnitureStoreView->PopulateWithProducts(AsGeneralProducts(furniture));
    // Sorting comes after filling, because the entries do not exist before it.
    if (FurnitureStoreViewSort) FurnitureStoreViewSort->SortFurnitureEntries();
}

void ShopScreen::InitDecorationsProducts(const std::vector<const FurnitureData*>& decorations) {
    // The caller's list is const, so a copy is sorted.
    std::vector<const FurnitureData*> sorted = decorations;
    // Orders by Order, then by product id for ties: (Order 2, id 5), (1, 9), (2, 3) becomes ids 9,
    // 3, 5. Entries are created in this sequence, so it is also their order in the grid.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FurnitureData* a, const FurnitureData* b) {
        return a->Order != b->Order ? a->Order < b->Order : a->ProductId() < b->ProductId();
    });
    if (DecorationsStoreView) DecorationsStoreView->PopulateWithProducts(AsGeneralProducts(sorted));
}

void ShopScreen::InitLicesnes(const std::vector<const ProductLicenseData*>& licenses) {
    if (LicenseStoreView) LicenseStoreView->PopulateWithProducts(AsGeneralProducts(licenses));
}

void ShopScreen::InitServices(const std::vector<StoreService*>& services) {
    if (StoreServicesView) StoreServicesView->PopulateWithServices(services);
}

void ShopScreen::InitSections(const std::vector<const SectionData*>& sections) {
    // The iterator pair builds a new list whose elements are converted from section pointers to
    // the type the list view takes.
    if (SectionsView) SectionsView->Init({sections.begin(), sections.end()});
}

void ShopScreen::InitVehiclesProducts(const std::vector<const ProductData*>& products) {
    if (VehiclesStoreView) VehiclesStoreView->PopulateWithProducts(AsGeneralProducts(products));
}

void ShopScreen::InitVehicleLicesnes(const std::vector<const ProductLicenseData*>& licenses) {
    if (VehicleLicenseStoreView) VehicleLicenseStoreView->PopulateWithProducts(AsGeneralProducts(licenses));
}

// Only entries showing one of the given products are re-evaluated; the rest keep their state.
void ShopScreen::RefreshStoreProducts(const std::vector<const ProductData*>& products) {
    if (ProductStoreView) ProductStoreView->RefreshProductStates(AsGeneralProducts(products));
}

void ShopScreen::RefreshVehiclesProducts(const std::vector<const ProductData*>& products) {
    if (VehiclesStoreView) VehiclesStoreView->RefreshProductStates(AsGeneralProducts(products));
}

// Takes no list: the active furniture entries are re-evaluated together, then sorted again on
// their updated state.
void ShopScreen::RefreshFurnitureProducts() {
    if (FurnitureStoreView) FurnitureStoreView->RefreshProductStates();
    if (FurnitureStoreViewSort) FurnitureStoreViewSort->SortFurnitureEntries();
}

void ShopScreen::RefreshDecorationsProducts() {
    if (DecorationsStoreView) DecorationsStoreView->RefreshProductStates();
}

// Nothing shows gym machines or gym licences: the gym does not open in this game.
void ShopScreen::RefreshGymMachines(const std::vector<const GymMachineData*>& /*machines*/) {}
void ShopScreen::InitGymMachineLicences(const std::vector<const GymMachineLicenseData*>& /*licenses*/) {}
void ShopScreen::InitGymMachineProducts(const std::vector<const GymMachineData*>& /*machines*/) {}

// ---- the fuel station's and the car wash's pages ---------------------------------------------------

void ShopScreen::InitFuelSupplyLicences(const std::vector<const FuelSupplyLicenseData*>& licenses) {
    if (FuelSuppliesLicenseStoreView) FuelSuppliesLicenseStoreView->PopulateWithProducts(AsGeneralProducts(licenses));
}

void ShopScreen::InitFuelOrdersProducts(const std::vector<const FuelOrderData*>& orders) {
    if (SuppliesStoreView) SuppliesStoreView->Init({orders.begin(), orders.end()});
}

void ShopScreen::InitGasPumpsUpgradesProducts(const std::vector<const GasPumpUpgrade*>& upgrades) {
    if (GasPumpUpgradesStoreView) GasPumpUpgradesStoreView->Init({upgrades.begin(), upgrades.end()});
}

void ShopScreen::InitCleaningFluidsOrdersProducts(const std::vector<const CleaningFluidOrderData*>& orders) {
    if (CleaningFluidsOrdersView) CleaningFluidsOrdersView->Init({orders.begin(), orders.end()});
}

// Pairs entry i with fuel type i. With four entries and three types, the last entry is initialised
// with null; types beyond the number of entries are not shown. Without a manager each entry gets
// null.
void ShopScreen::RenderFuelEntries() {
    const FuelSupplyManager* supply = FuelSupplyManager::Instance();
    for (size_t i = 0; i < FuelEntries.size(); ++i)
        if (FuelEntries[i])
            FuelEntries[i]->Initialize(supply && i < supply->FuelTypes.size() ? supply->FuelTypes[i] : nullptr);
}

// Same pairing by index as for the fuel entries, with the washing manager's fluid types.
void ShopScreen::RenderCleaningFluidsEntries() {
    const WashingStationsManager* wash = WashingStationsManager::Instance();
    for (size_t i = 0; i < CleaningFluidEntries.size(); ++i)
        if (CleaningFluidEntries[i])
            CleaningFluidEntries[i]->Initialize(
                wash && i < wash->CleaningFluidTypes().size() ? wash->CleaningFluidTypes()[i] : nullptr);
}

// The list is ignored: the whole supplies view is updated, and the fuel entries are initialised
// again from the manager's current types.
void ShopScreen::RefreshFuelOrders(const std::vector<const FuelOrderData*>&) {
    if (SuppliesStoreView) SuppliesStoreView->UpdateState();
    RenderFuelEntries();
}

// Here too the list is ignored and the view updates as a whole.
void ShopScreen::RefreshGasPumpUpgrades(const std::vector<const GasPumpUpgrade*>&) {
    if (GasPumpUpgradesStoreView) GasPumpUpgradesStoreView->UpdateState();
}

}  // namespace game
