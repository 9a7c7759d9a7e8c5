// The gym's catalogue: the machines, their kinds and trainings and the gym licence in the
// content; what a machine asset answers (its lock, its fixed use price, its refund
// figures); the gym manager's map and the licence purchase that keeps nothing, so takes
// nothing; the licence's rows and the machine's card with its locked text.
#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/catalogue/ProductProducerData.h"
#include "game/expansion/gym/GymMachineEntry.h"
#include "game/expansion/gym/GymMachineLicenseData.h"
#include "game/ui/shop/ProductStoreView.h"
#include "game/ui/shop/LicenseStoreEntry.h"
#include "game/ui/shop/ShopScreen.h"
#include "game_gym/GymFixture.h"
#include "support/NoticeRecorder.h"

using namespace game;

namespace {

// A catalogue of one machine of all default values and two licences that list it.
std::unique_ptr<Catalogue> TestGym() {
    // Prices and refund figures are left out, so tests see the defaults. Being listed by two
    // licences does not in itself give machine 900 a licence; that takes SetLicense or the
    // manager's listing.
    return Catalogue::FromJson(nlohmann::json::parse(R"({
        "ProductProducers": [{"name": "Maker", "productProducerName": "Maker"}],
        "GymTrainingTypes": [{"name": "Run", "npcAnimationIndex": 4, "trainingTime": 5}],
        "GymMachineTypes": [{"name": "Treadmill"}],
        "GymMachines": [{"name": "Plain", "productId": 900, "furnitureName": "FURNITURE_GYM_POWER_RACK",
                         "gymMachineType": "Treadmill", "trainingTypesData": ["Run"], "producerData": "Maker"}],
        "GymLicenses": [{"name": "First", "productId": 910, "storeEntryId": 2, "licensedProducts": [900]},
                        {"name": "Second", "productId": 911, "storeEntryId": 3, "licensedProducts": [900]}],
        "GameData": {"_dayStartTime": 28800, "_dayEndTime": 79200}})"));
}

// Runs on the game's real content, so it also guards later edits to the catalogue data.
TEST(GymCatalogue, EveryGymLicenceListsOnlyMachinesEachWithAKindAndATrainingAndNoGridListsThem) {
    const Catalogue& c = Catalogue::Main();
    // Only problems that mention "Gym" fail this test; others are left to the tests of their own
    // area.
    for (const std::string& p : c.Problems()) EXPECT_EQ(p.find("Gym"), std::string::npos) << p;
    ASSERT_FALSE(c.GymLicenses().empty());
    for (const GymMachineLicenseData* license : c.GymLicenses()) {
        SCOPED_TRACE(license->AssetName());
        EXPECT_FALSE(license->LicensedProducts().empty());
        for (const GeneralProduct* product : license->LicensedProducts()) {
            // A licence lists general products, so the cast is what proves each one is a machine.
            // The assertion stops the test before a null pointer is used below.
            const auto* machine = dynamic_cast<const GymMachineData*>(product);
            ASSERT_NE(machine, nullptr) << product->AssetName() << " is no gym machine";
            EXPECT_NE(machine->GymMachineType(), nullptr) << machine->AssetName();
            EXPECT_FALSE(machine->TrainingTypesData().empty()) << machine->AssetName();
            EXPECT_FALSE(machine->GetProducerName().empty()) << machine->AssetName();
            // Looks at the prefab's root without creating an instance. A model lacking this
            // component could not act as a gym machine once placed.
            EXPECT_TRUE(machine->ProductModel().RootHasComponent(GymMachine::kTypeName)) << machine->AssetName();
        }
        // Both sides are brought to the common licence base so that the two pointers can be
        // compared.
        for (const ProductLicenseData* goods : c.Licenses())
            EXPECT_NE(static_cast<const LicenseData*>(goods), license) << "listed with the goods licences";
    }
    // Compares by pointer: a machine must not also appear among the ordinary furniture.
    for (const GymMachineData* machine : c.GymMachines())
        EXPECT_EQ(std::find(c.Furniture().begin(), c.Furniture().end(), machine), c.Furniture().end());
}

// Uses its own small catalogue, so the licence set on the machine here does not leak into the
// shared one.
TEST(GymCatalogue, AMachineIsLockedOnlyUnderAGymLicenceAndItsUsePriceAndRefundsAreTheAssets) {
    const auto catalogue = TestGym();
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(catalogue->Problems().empty()) << catalogue->Problems().front();
    const GymMachineData* plain = catalogue->GetGymMachineData(900);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->IsUnlocked()) << "no licence of its own and no goods licence";
    EXPECT_FLOAT_EQ(plain->UsePrice(), 2.f);
    EXPECT_FLOAT_EQ(plain->MyStorePrice(), 2.f);
    // The setter is accepted without complaint but has no effect: the price stays 2, not 4.
    plain->SetMyStorePrice(4.f);
    EXPECT_FLOAT_EQ(plain->MyStorePrice(), 2.f) << "a use price set is not kept";
    EXPECT_NEAR(plain->refundRatio(), 1.495f, 1e-5f);
    // About 0.331.
    EXPECT_NEAR(plain->refundInUses(), 0.99f / 2.99f, 1e-5f);
    EXPECT_EQ(plain->GetProducerName(), "Maker");

    const auto* first = dynamic_cast<const GymMachineLicenseData*>(catalogue->GetGeneralProduct(910));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "UI_EQUIPMENT_LICENSE");
    // From here the machine's lock follows its licence. Unlocking the licence changes nothing, so
    // both stay locked until the licence is taken off again.
    plain->SetLicense(first);
    EXPECT_FALSE(plain->IsUnlocked()) << "a gym licence is never bought";
    first->SetUnlocked();
    EXPECT_FALSE(first->IsUnlocked());
    EXPECT_FALSE(plain->IsUnlocked());
    plain->SetLicense(nullptr);
}

// Bad content does not stop loading: the catalogue is still returned and the faults are gathered
// as texts. One asset can add several, as NoKind does for its missing type and its missing
// training.
TEST(GymCatalogue, ALicenceThatListsAnythingButAMachineIsAContentProblem) {
    const auto catalogue = Catalogue::FromJson(nlohmann::json::parse(R"({
        "ProductClasses": [{"name": "Cereal", "productClassName": "PRODUCTS_CEREAL"}],
        "ProductProducers": [{"name": "Maker", "productProducerName": "Maker"}],
        "Products": [{"name": "Flakes", "productId": 1, "productClass": "Cereal", "productProducer": "Maker"}],
        "GymMachines": [{"name": "NoKind", "productId": 900}],
        "GymLicenses": [{"name": "Mixed", "productId": 910, "licensedProducts": [1, 900]}],
        "GameData": {"_dayStartTime": 28800, "_dayEndTime": 79200}})"));
    // Searches for a fragment, so the wording around it may change without breaking the test.
    const auto has = [&](const char* text) {
        return std::any_of(catalogue->Problems().begin(), catalogue->Problems().end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Flakes is no gym machine"));
    EXPECT_TRUE(has("NoKind: no gym machine type"));
    EXPECT_TRUE(has("NoKind: offers no training"));
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class GymLicence : public GymScene {};

TEST_F(GymLicence, TheManagerMapsEachMachineOnceAndItsListingTellsEachTheLicenceThatListsIt) {
    const auto catalogue = TestGym();
    const auto* first = dynamic_cast<const GymMachineLicenseData*>(catalogue->GetGeneralProduct(910));
    const auto* second = dynamic_cast<const GymMachineLicenseData*>(catalogue->GetGeneralProduct(911));
    engine::GameObject* go = scene->CreateGameObject("OtherGym");
    // The object is switched off before the manager is added, so that its licences can be filled
    // in before it starts. The map is built on activation, and from an empty list it would stay
    // empty.
    go->SetActive(false);
    auto* manager = go->AddComponent<GymMachineManager>();
    manager->LicensedGymMachines = {first, second};
    // The scene's own manager has to be gone before the new one is activated, or Instance() would
    // not be the new one.
    engine::Destroy(GymMachineManager::Instance()->gameObject());
    Frames(1);
    go->SetActive(true);
    ASSERT_EQ(GymMachineManager::Instance(), manager);
    // Both licences list product 900, and the map is keyed by product id, so they share one entry.
    ASSERT_EQ(manager->GymMachinesMap.size(), 1u);
    EXPECT_EQ(manager->GymMachinesMap.at(900), catalogue->GetGymMachineData(900));
    // This call has a side effect: while walking the licences it tells each machine which one
    // lists it. Machine 900 is visited twice, so the later licence, second, is the one that
    // remains.
    const auto all = manager->GetAllGymMachines();
    EXPECT_EQ(all.size(), 2u) << "once for each licence";
    EXPECT_EQ(catalogue->GetGymMachineData(900)->License(), second);
    // The furniture manager looks machines up through the current gym manager. The real content's
    // power rack is therefore unknown while this small catalogue is in use.
    EXPECT_EQ(game::FurnitureManager::Instance()->GetGymMachineDataById(900), catalogue->GetGymMachineData(900));
    EXPECT_EQ(game::FurnitureManager::Instance()->GetGymMachineDataById(kPowerRack), nullptr);
    catalogue->GetGymMachineData(900)->SetLicense(nullptr);
}

TEST_F(GymLicence, BuyingAGymLicenceTakesNoMoneyAndKeepsItsBuyButtonThoughTheUnlockReachesTheManager) {
    const GymMachineLicenseData* license = Catalogue::Main().GymLicenses().front();
    // No grid lists a gym licence: a card of the licence grid's own template shows it here.
    LicenceStoreView* grid = UI()->ShopScreen->LicenseStoreView.get();
    ASSERT_NE(grid, nullptr);
    engine::GameObject* go = scene->Instantiate(grid->ProductEntryModel);
    auto* entry = go->GetComponent<LicenseStoreEntry>();
    ASSERT_NE(entry, nullptr);
    // Fills the card from the licence, with one row for each machine it lists.
    entry->Init(license);
    EXPECT_EQ(entry->ProductName->text(), "Equipment Licence 1");
    ASSERT_EQ(entry->productsRows.size(), 2u);
    EXPECT_EQ(entry->productsRows[0]->ProductName->text(), "<color=#0B6FFF>IronForge</color> Power Rack");
    EXPECT_EQ(entry->productsRows[1]->ProductName->text(), "<color=#0B6FFF>Pedalo</color> Exercise Bike");

    // Raises the store level and adds money first, so that neither can be the reason the purchase
    // keeps nothing.
    for (int i = 0; i < license->RequiredStoreLevel(); ++i) Saver()->IncreaseStoreLevel();
    Saver()->IncreaseDollars(1000.f);
    // Read after the top-up, as the balance that both attempts must leave untouched.
    const float dollars = Saver()->GetDollars();
    // Has to listen before the first press, or that notice would be missed.
    testing_support::NoticeRecorder bought(GymMachineManager::Instance()->OnNewLicenseBought);
    // The second press shows that the first left no trace: the button is still there and works the
    // same way again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        entry->AddButton->Press();
        EXPECT_FLOAT_EQ(Saver()->GetDollars(), dollars) << "attempt " << attempt;
        EXPECT_TRUE(entry->BuyButton->activeSelf());
        EXPECT_FALSE(entry->OwnedObject->activeSelf());
    }
    // One notice for each press, even though the licence is still locked afterwards. A listener
    // cannot take the notice as proof of ownership.
    EXPECT_EQ(bought.count(), 2) << "the unlock reaches the gym manager";
    EXPECT_FALSE(license->IsUnlocked());
    bought.Stop();
}

TEST_F(GymLicence, AMachineCardUnderAGymLicenceShowsTheRequiredLicenceNumberAndOtherwiseItsProducer) {
    const auto catalogue = TestGym();
    const GymMachineData* plain = catalogue->GetGymMachineData(900);
    // A card made by hand with just the fields this test reads, each bound to a child by its path.
    engine::GameObject* go = Build(R"({"name": "Card", "components": [{"type": "GymMachineEntry",
        "ProductName": "Name", "ProductProducer": "Producer", "LockedView": "Locked", "LockedInfo": "Locked/Info"}],
        "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Producer", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Locked", "children": [
                        {"name": "Info", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    auto* card = go->GetComponent<GymMachineEntry>();
    ASSERT_NE(card, nullptr);
    card->Init(plain);
    EXPECT_FALSE(card->LockedView->activeSelf());
    EXPECT_EQ(card->ProductProducer->text(), "Maker");
    // The name comes from the text behind the machine's furnitureName key, not from its asset
    // name, "Plain".
    EXPECT_EQ(card->ProductName->text(), "Power Rack");

    plain->SetLicense(dynamic_cast<const LicenseData*>(catalogue->GetGeneralProduct(910)));
    // The same card is filled again after the licence changed, so Init must switch the locked view
    // on as well as off.
    card->Init(plain);
    EXPECT_TRUE(card->LockedView->activeSelf());
    // The number comes from the licence's storeEntryId: 2 + 1 = 3.
    EXPECT_EQ(card->LockedInfo->text(), "Requires licence 3") << "licence number 2, shown from 1";
    plain->SetLicense(nullptr);
}

}  // namespace
