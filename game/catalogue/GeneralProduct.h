#pragma once
// The base of everything the player can buy from the catalogue: an id that keys the item
// everywhere in the save, a unit price, a box size, a box model, and a model and icon
// that are loaded by name the first time they are asked for.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Prefab.h"
#include "game/catalogue/IBuyable.h"

namespace game {

class AssetReader;

class GeneralProduct : public IBuyable {
public:
    static inline const std::string baseProductsPath = "_Prefabs/";
    static inline const std::string baseSpritePath = "_Sprites/";

    GeneralProduct() = default;
    ~GeneralProduct() override = default;
    GeneralProduct(const GeneralProduct&) = delete;
    GeneralProduct& operator=(const GeneralProduct&) = delete;

    // Fills the asset from its content form (missing fields keep their defaults).
    void Load(const nlohmann::json& fields, std::vector<std::string>& problems);

    // The item's model; empty while the template cannot be found, and asked for again
    // on the next call.
    const engine::Prefab& ProductModel() const;
    // The resource name of the item's icon; empty while the image cannot be found.
    const std::string& ProductSprite() const;

    float GetPrice() const override { return unitPrice; }
    float GetBoxPrice() const { return unitPrice * static_cast<float>(boxNumber); }
    int ProductId() const { return productId; }
    const engine::Prefab& CardboxModel() const { return cardboxModel; }
    int AmountInBox() const { return boxNumber; }
    virtual bool IsUnlocked() const { return true; }
    std::string GetName() const override = 0;

    // The asset's own name in the content, as tools and logs refer to it.
    const std::string& AssetName() const { return assetName; }
    const std::string& ProductModelName() const { return productModelName; }
    const std::string& SpritePathName() const { return spritePathName; }

protected:
    // Each kind reads its own fields after its base's.
    virtual void ReadFields(AssetReader& read);

    int productId = 0;
    std::string productModelName;
    std::string spritePathName;

private:
    std::string assetName;
    engine::Prefab cardboxModel;
    float unitPrice = 0.99f;
    int boxNumber = 12;
    // Load caches, filled on first use.
    mutable engine::Prefab loadedModel;
    mutable std::string productSprite;
};

}  // namespace game
