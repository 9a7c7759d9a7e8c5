/*
 * Loads a store section and derives its state by comparing its zero-based id with the number of
 * enlargements in the save; no owned flag is kept.
 */
#include "game/catalogue/SectionData.h"

#include "game/catalogue/AssetReader.h"
#include "game/catalogue/SavedGame.h"
#include "game/text/LocalizationManager.h"

namespace game {

void SectionData::Load(const nlohmann::json& fields, std::vector<std::string>& problems) {
    AssetReader read(fields, "section", problems);
    read("name", assetName);
    AssetReader named(fields, assetName, problems);
    named("sectionId", sectionId)("price", price)("requiredStoreLevel", requiredStoreLevel);
}

// With 2 enlargements, sections 0 and 1 are unlocked, section 2 is next in turn (2 >= 2), and
// section 3 still fails HasEnoughSection.
bool SectionData::IsUnlocked() const { return sectionId < SavedGame::StoreEnlargements(); }
bool SectionData::HasEnoughSection() const { return SavedGame::StoreEnlargements() >= sectionId; }
bool SectionData::HasEnoughLevel() const { return SavedGame::StoreLevel() >= requiredStoreLevel; }

std::string SectionData::GetName() const {
    return LocalizationManager::GetLocalizedString("UI_SECTION") + " " + std::to_string(sectionId + 1);
}

}  // namespace game
