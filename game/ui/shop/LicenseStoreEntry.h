#pragma once
// A card of the licence grid: the licence's number and required level, one row per
// product it unlocks, and a buy button that is swapped for an owned mark once bought.
// A licence is bought at once with money, not through the cart.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/ui/shop/BaseProductEntry.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class LicenseData;

class LicenseRowProduct : public engine::Component {
    ENGINE_COMPONENT(LicenseRowProduct)
public:
    engine::Ref<engine::ui::Text> ProductName;

    void Configure(engine::Fields& f) override;
    // The producer in blue, then the product.
    void SetProduct(const std::string& producer, const std::string& product);
    void SetProduct(const std::string& product);
};

class LicenseStoreEntry : public BaseProductEntry {
    ENGINE_COMPONENT(LicenseStoreEntry)
public:
    engine::Ref<engine::ui::RectTransform> ProductsParent;
    engine::Prefab RowModel;
    engine::Ref<engine::ui::Text> RequiredLevel;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::GameObject> OwnedObject;
    const LicenseData* licenseData = nullptr;
    std::vector<engine::Ref<LicenseRowProduct>> productsRows;
    bool rowsCreated = false;

    void Configure(engine::Fields& f) override;
    void Init(const GeneralProduct* product) override;
    void ShowLocked(bool flag) override;
    void UpdateCurrentProductData() override;
    void UpdatePrice() override {}
    void UpdateAmount() override {}
    // Buys the licence: money, level, and not owned yet; the wrong sound otherwise.
    void AddToCart() override;
    void UpdateUnlocked(bool unlocked);

private:
    void UpdateRows();
};

}  // namespace game
