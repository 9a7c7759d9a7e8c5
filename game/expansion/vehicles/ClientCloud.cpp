/*
 * Fills an NPC's thought cloud from a product id: the product manager finds the product, its
 * sprite goes to the image and its localized name to the label.
 */
#include "game/expansion/vehicles/ClientCloud.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Image.h"
#include "game/catalogue/ProductData.h"
#include "game/store/orders/ProductManager.h"
#include "game/text/LocalizationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::ClientCloud)

void ClientCloud::Configure(engine::Fields& f) {
    f("objectSpriteRenderer", objectSpriteRenderer)("productNameLabel", productNameLabel);
}

void ClientCloud::SetWantedProduct(int productId) {
    const ProductManager* products = ProductManager::Instance();
    const ProductData* product = products ? products->GetProductData(productId) : nullptr;
    // A missing product manager ends here as well, and the label keeps its old text just as the
    // image does.
    if (!product) {
        engine::Log::Warning("ClientCloud: no product {}", productId);
        return;
    }
    if (objectSpriteRenderer) objectSpriteRenderer->sprite = product->ProductSprite();
    if (productNameLabel) productNameLabel->SetText(LocalizationManager::GetLocalizedString(product->GetName()));
}

}  // namespace game
