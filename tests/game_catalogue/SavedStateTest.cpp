// The catalogue against a loaded save: what the assets read and write lives in it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/catalogue/SectionData.h"
#include "game/save/DataSaver.h"
#include "support/GameSceneTest.h"

using namespace game;

namespace {
// Gives each test a scene with a DataSaver whose data is already loaded, since the catalogue's
// prices, licences and sections are read through it.
class WithSave : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::Platform::SetLocale("en_US");
        engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
        saver = scene->CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        // The handler has to be added before StartLoad, because the data is loaded from inside
        // this event. The assertion right after StartLoad also needs the event to be raised during
        // that call.
        saver->e_OnCloudSaveInitialized.Add([this](bool) { saver->LoadData(false); });
        saver->StartLoad();
        ASSERT_TRUE(saver->IsDataLoaded());
    }

    // The same save as the next start finds it.
    float PriceAfterRestart(int productId) {
        // Restarting means a second scene with its own DataSaver. The member saver is not reset
        // after its object is destroyed, so a test must not use it after this call.
        engine::Scene next;
        scene->Destroy(saver->gameObject());
        scene->Tick(0.f);
        auto* again = next.CreateGameObject("DataSaver")->AddComponent<DataSaver>();
        again->e_OnCloudSaveInitialized.Add([again](bool) { again->LoadData(false); });
        again->StartLoad();
        return again->GetProductPrice(productId);
    }

    DataSaver* saver = nullptr;
};
}  // namespace

TEST_F(WithSave, PlayerPriceLivesInTheSave) {
    const ProductData* cereal = Catalogue::Main().GetProductData(1);
    ASSERT_NE(cereal, nullptr);
    EXPECT_FLOAT_EQ(cereal->MyStorePrice(), cereal->GetPrice());
    // The asset is reached through a pointer to const: the player's price goes to the save, and
    // the list price stays as it was.
    cereal->SetMyStorePrice(3.49f);
    EXPECT_FLOAT_EQ(cereal->MyStorePrice(), 3.49f);
    EXPECT_FLOAT_EQ(saver->GetProductPrice(1), 3.49f);
    // Another product's price is its own.
    EXPECT_FLOAT_EQ(Catalogue::Main().GetProductData(2)->MyStorePrice(),
                    Catalogue::Main().GetProductData(2)->GetPrice());
    // A stored 0 reads as no price.
    cereal->SetMyStorePrice(0.f);
    EXPECT_FLOAT_EQ(cereal->MyStorePrice(), cereal->GetPrice());
    cereal->SetMyStorePrice(2.75f);
    // The last value written must be the one found, not the earlier 3.49 or the 0 that cleared it.
    EXPECT_FLOAT_EQ(PriceAfterRestart(1), 2.75f);
}

TEST_F(WithSave, LicencesLevelsAndSectionsReadTheSave) {
    const Catalogue& c = Catalogue::Main();
    const ProductLicenseData* dairy = nullptr;
    // The licence is picked by its level and not by an id; if several required level 2, the last
    // one would be taken.
    for (const ProductLicenseData* l : c.Licenses())
        if (l->RequiredStoreLevel() == 2) dairy = l;
    ASSERT_NE(dairy, nullptr);
    const ProductData* milk = dynamic_cast<const ProductData*>(dairy->LicensedProducts().front());
    ASSERT_NE(milk, nullptr);
    // The product asks its licence whether it is unlocked, so the two are linked by hand here and
    // the link is taken off again at the end.
    milk->SetProductLicense(dairy);

    struct Step {
        int level;
        bool enoughLevel;
    };
    // The level can just be raised within this loop, so the steps must stay in ascending order.
    for (const Step& s : {Step{0, false}, Step{1, false}, Step{2, true}, Step{3, true}}) {
        while (saver->GetStoreLevel() < s.level) saver->IncreaseStoreLevel();
        EXPECT_EQ(dairy->HasRequiredStoreLevel(), s.enoughLevel) << "level " << s.level;
    }

    EXPECT_FALSE(dairy->IsUnlocked());
    EXPECT_FALSE(milk->IsUnlocked());
    // Unlocking twice is deliberate: the count further down must still be 1.
    dairy->Unlock();
    dairy->Unlock();
    EXPECT_TRUE(dairy->IsUnlocked());
    EXPECT_TRUE(milk->IsUnlocked());
    // A new game starts with the starter licence; the dairy one is added once.
    const auto unlocked = saver->GetUnlockedLicenses();
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), dairy->LicenseId()), 1);
    milk->SetProductLicense(nullptr);

    const SectionData* first = c.GetSection(0);
    const SectionData* third = c.GetSection(2);
    // One enlargement unlocks section 0 and is too few for section 2. After the second, section 2
    // is next in line: it has enough sections before it but is not unlocked itself.
    saver->IncreaseStoreEnlargements();
    EXPECT_TRUE(first->IsUnlocked());
    EXPECT_FALSE(third->HasEnoughSection());
    EXPECT_FALSE(third->IsUnlocked());
    saver->IncreaseStoreEnlargements();
    EXPECT_TRUE(third->HasEnoughSection());
    EXPECT_FALSE(third->IsUnlocked());
    while (saver->GetStoreLevel() < third->RequiredStoreLevel()) saver->IncreaseStoreLevel();
    // Both conditions hold by now, two enlargements and the required store level, so the section
    // can be had although it is still locked.
    EXPECT_TRUE(third->IsAvailable());
}
