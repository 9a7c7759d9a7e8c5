/*
 * Loads the fields buyable products share and finds their model and icon on demand. Load settles
 * the asset's name first, then passes a reader to the virtual ReadFields, where derived kinds add
 * their own fields. The two getters cache only a success, so a failed lookup is tried again on the
 * next call.
 */
#include "game/catalogue/GeneralProduct.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/catalogue/AssetReader.h"

namespace game {

void GeneralProduct::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    std::string name;
    if (fields.is_object() && fields.contains("name") && fields["name"].is_string())
        name = fields["name"].get<std::string>();
    // A nameless asset is called by its id: productId 42 gives "product 42".
    if (name.empty() && fields.is_object() && fields.contains("productId"))
        name = "product " + fields["productId"].dump();
    assetName = name;
    AssetReader read(fields, name, problems);
    ReadFields(read);
}

void GeneralProduct::ReadFields(AssetReader& read) {
    read("productId", productId)("cardboxModel", cardboxModel)("productModelName", productModelName)(
        "spritePathName", spritePathName)("unitPrice", unitPrice)("boxNumber", boxNumber);
}

const engine::Prefab& GeneralProduct::ProductModel() const {
    if (!loadedModel) {
        const std::string path = baseProductsPath + productModelName;
        engine::Log::Info("Loading product model {}", path);
        engine::Prefab model(path);
        if (model) loadedModel = std::move(model);
    }
    return loadedModel;
}

const std::string& GeneralProduct::ProductSprite() const {
    if (productSprite.empty()) {
        const std::string path = baseSpritePath + spritePathName;
        // An empty name is skipped because the path would be only the folder.
        if (!spritePathName.empty() && (engine::Resources::Locate(path, ".png") || engine::Resources::Locate(path)))
            productSprite = path;
    }
    return productSprite;
}

}  // namespace game
