/*
 * Checks the catalogue from two sides: the game's real content, read through the shared
 * Catalogue::Main(), and small JSON documents built here and loaded with Catalogue::FromJson().
 * The real content is walked list by list to show that ids, links, storages and text keys fit
 * together. The small documents pin down exact prices, defaults, missing models and the reporting
 * of bad records. Nothing here sets up a save, so prices, licences and sections answer as they do
 * without one. The unlock handler is static, so the test that installs one also removes it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/GameDataSO.h"
#include "game/catalogue/ProductClassData.h"
#include "game/catalogue/ProductData.h"
#include "game/catalogue/ProductLicenseData.h"
#include "game/catalogue/ProductProducerData.h"
#include "game/catalogue/SectionData.h"
#include "game/catalogue/VehicleProductData.h"
#include "game/text/LocalizationService.h"

using namespace game;
using nlohmann::json;

namespace {
// A small catalogue written in the test, for behaviour that needs chosen numbers.
std::unique_ptr<Catalogue> Small(json products, json extra = json::object()) {
    // The one class and one producer are those that Good() refers to, so a plain Good() loads
    // without a problem.
    json doc = {
        {"ProductClasses", {{{"name", "Cereal"}, {"productClassName", "PRODUCTS_CEREAL"}}}},
        {"ProductProducers", {{{"name", "Chokipik"}, {"productProducerName", "Chokipik"}}}},
        {"Products", std::move(products)},
        {"GameData", {{"_dayStartTime", 28800}, {"_dayEndTime", 79200}}},
    };
    // Each extra key replaces or adds a whole top-level section; nothing is merged into an
    // existing one. This is how a test brings in Licenses or Sections.
    for (auto& [k, v] : extra.items()) doc[k] = v;
    return Catalogue::FromJson(doc);
}

// Builds the least a product needs to load cleanly. Fields in `more` win over the defaults, so
// {"productClass", "Nope"} takes the place of "Cereal".
json Good(int id, json more = json::object()) {
    json g = {{"name", "Good" + std::to_string(id)},
              {"productId", id},
              {"productClass", "Cereal"},
              {"productProducer", "Chokipik"}};
    for (auto& [k, v] : more.items()) g[k] = v;
    return g;
}

// Unlock() does nothing here, which leaves the base class's own answers to be tested.
class AlwaysLockedLicense : public LicenseData {
public:
    void Unlock() const override {}
};
}  // namespace

TEST(Catalogue, RealContentLoadsWhole) {
    const Catalogue& c = Catalogue::Main();
    // The text after << is evaluated only when the check fails, that is when the list has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(c.Problems().empty()) << c.Problems().front();

    int sold = 0, cooked = 0;
    std::set<StorageType> storages;
    std::set<const ProductClassData*> classes;
    std::set<const ProductData*> cookedVariants;
    // All cooked forms are collected before anything is counted, because a cooked product may
    // stand in the list ahead of the raw one that points to it. A single pass would count it as
    // sold.
    for (const ProductData* p : c.Products())
        if (p->CookingProduct()) cookedVariants.insert(p->CookingProduct());
    for (const ProductData* p : c.Products()) {
        if (cookedVariants.count(p)) {
            ++cooked;
            continue;
        }
        ++sold;
        storages.insert(p->StorageType());
        classes.insert(p->ProductClass());
    }
    // Lower bounds let goods, classes and furniture be added without touching this test. Licences
    // and sections are compared exactly, so adding one means changing the number.
    EXPECT_GE(sold, 24);
    EXPECT_GE(classes.size(), 5u);
    EXPECT_GE(storages.size(), 4u);
    EXPECT_GE(cooked, 1);
    EXPECT_EQ(c.Licenses().size(), 6u);
    EXPECT_EQ(c.Sections().size(), 4u);
    EXPECT_GE(c.Furniture().size() + c.Decorations().size(), 8u);
    EXPECT_GE(c.VehicleProducts().size(), 2u);
    ASSERT_NE(c.GameData(), nullptr);
    const auto [start, end] = c.GameData()->GetDayTimesData();
    EXPECT_LT(start, end);
}

TEST(Catalogue, LookupsGiveTheSameAssetEveryTime) {
    const Catalogue& c = Catalogue::Main();
    // Compares addresses: Main() has to hand out one and the same object, or pointers kept from it
    // could not be compared.
    EXPECT_EQ(&Catalogue::Main(), &c);
    const ProductData* first = c.GetProductData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(c.GetProductData(1), first);
    EXPECT_EQ(c.GetGeneralProduct(1), first);
    EXPECT_EQ(first->ProductId(), 1);
    EXPECT_EQ(c.GetFurnitureData(1), nullptr);  // an id names one kind only
    EXPECT_EQ(c.GetProductData(9999), nullptr);
    // Also catches a repeated id: the lookup can return only one of the two products, so the other
    // would fail here.
    for (const ProductData* p : c.Products()) EXPECT_EQ(c.GetProductData(p->ProductId()), p);
    for (const VehicleProductData* v : c.VehicleProducts()) {
        EXPECT_EQ(c.GetVehicleProductData(v->ProductId()), v);
        // A vehicle is found by both lookups, so vehicles and goods share one range of ids.
        EXPECT_EQ(c.GetProductData(v->ProductId()), v);
    }
    for (const auto* list : {&c.Furniture(), &c.Decorations()})
        for (const FurnitureData* f : *list) EXPECT_EQ(c.GetFurnitureData(f->ProductId()), f);
    for (const ProductLicenseData* l : c.Licenses()) EXPECT_EQ(c.GetLicense(l->LicenseId()), l);
    for (const SectionData* s : c.Sections()) EXPECT_EQ(c.GetSection(s->SectionId()), s);
}

TEST(Catalogue, EveryReferenceResolvesAndEveryNameKeyHasEnglish) {
    const Catalogue& c = Catalogue::Main();
    // Gathers text keys through the whole test; the last loop looks each one up in English. The
    // keys added first are those that no asset's name supplies, such as hints, weekdays and
    // storage names.
    std::set<std::string> keys = {"UI_SECTION"};
    for (const auto& k : ProductData::storageTypeNames) keys.insert(k);
    for (const char* k : {"HINT_PLACE_ON_THE_SHELF", "HINT_PLACE_IN_THE_FRIDGE", "HINT_PLACE_IN_THE_FREEZER",
                          "HINT_PLACE_IN_THE_TIRE_RIM_RACK", "HINT_PLACE_IN_THE_VEHICLE_SPOT", "HINT_CANNOT_PLACE",
                          "UI_GAME_TIME_SPAN_FMT", "DAY_1", "DAY_2", "DAY_3", "DAY_4", "DAY_5", "DAY_6", "DAY_7"})
        keys.insert(k);

    // Every product sells through a licence, or is the cooked form of one that does.
    std::map<const GeneralProduct*, int> licensed;
    // Counts the licences that list each product. The goods check below reads this map, so it has
    // to be filled first.
    for (const ProductLicenseData* l : c.Licenses()) {
        keys.insert(l->GetName());
        keys.insert(l->GetRequiredLicenseLocalizationKey());
        EXPECT_FALSE(l->LicensedProducts().empty()) << l->AssetName();
        for (const GeneralProduct* p : l->LicensedProducts()) {
            ASSERT_NE(p, nullptr);
            EXPECT_NE(dynamic_cast<const ProductData*>(p), nullptr) << l->AssetName() << " lists goods only";
            ++licensed[p];
        }
    }
    std::set<int> entries;
    for (const ProductLicenseData* l : c.Licenses()) entries.insert(l->LicenseStoreEntryId());
    // A set keeps equal numbers once, so two licences sharing a number would make it smaller than
    // the list.
    EXPECT_EQ(entries.size(), c.Licenses().size()) << "each licence has its own number";

    std::set<StorageType> cookingStorages;
    // Used for plain goods and vehicles alike. Besides checking, it adds name keys and fills
    // cookingStorages, so it must have run over the goods before the furniture check uses that
    // set.
    auto checkGoods = [&](const ProductData* p) {
        SCOPED_TRACE(p->AssetName());
        // A failed ASSERT leaves only this lambda, so the loop still goes on to the next product.
        ASSERT_NE(p->ProductClass(), nullptr);
        ASSERT_NE(p->ProductProducer(), nullptr);
        EXPECT_FALSE(p->ProductProducerName().empty());
        keys.insert(p->GetName());
        EXPECT_GT(p->GetPrice(), 0.f);
        EXPECT_GT(p->AmountInBox(), 0);
        EXPECT_GT(p->MarketPrice(), 0.f);
        EXPECT_FALSE(p->ProductModelName().empty());
        if (const ProductData* cooked = p->CookingProduct()) {
            EXPECT_NE(cooked, p);
            EXPECT_EQ(c.GetProductData(cooked->ProductId()), cooked);
            EXPECT_EQ(licensed.count(cooked), 0u) << "cooked goods come from the machine, not the catalogue";
            cookingStorages.insert(p->StorageType());
        } else if (!p->NeedCooking()) {
            bool isCookedForm = false;
            // Nothing on a cooked product points back to its raw one, so the whole list is
            // searched for a product that cooks into it.
            for (const ProductData* raw : c.Products()) isCookedForm |= raw->CookingProduct() == p;
            EXPECT_TRUE(isCookedForm || licensed.count(p)) << "sold through no licence";
        }
    };
    for (const ProductData* p : c.Products()) checkGoods(p);
    for (const VehicleProductData* v : c.VehicleProducts()) {
        checkGoods(v);
        EXPECT_EQ(v->StorageType(), StorageType::Vehicles);
        for (auto type : {OfferTypes::Bad, OfferTypes::Normal, OfferTypes::Good}) {
            const auto range = v->GetMinMaxForOfferType(type);
            EXPECT_LT(range.x, range.y);
        }
    }

    // Every storage of goods has furniture that takes it, a cooking machine where it cooks.
    for (const ProductData* p : c.Products()) {
        bool held = false;
        // Both conditions must hold for the same piece of furniture. If any product stored as
        // Fryer cooks, only a Fryer piece that is a cooking machine counts; for a storage where
        // nothing cooks, only a piece that is not one does.
        for (const FurnitureData* f : c.Furniture())
            held |= f->StorageType() == p->StorageType() &&
                    f->IsCookingMachine == (cookingStorages.count(p->StorageType()) > 0);
        EXPECT_TRUE(held) << p->AssetName() << " has nowhere to go";
    }
    for (const auto* list : {&c.Furniture(), &c.Decorations()})
        for (const FurnitureData* f : *list) {
            keys.insert(f->GetName());
            EXPECT_GT(f->GetPrice(), 0.f) << f->AssetName();
        }
    for (const FurnitureData* d : c.Decorations()) EXPECT_EQ(d->StorageType(), StorageType::None);

    // Sections are numbered 0, 1, 2, ... and cost more as they come.
    for (size_t i = 0; i < c.Sections().size(); ++i) {
        // Looking sections up by 0, 1, 2, ... proves the numbering has no gap. The price is
        // compared with the section before, which section 0 does not have.
        ASSERT_NE(c.GetSection(static_cast<int>(i)), nullptr);
        if (i > 0) {
            EXPECT_GT(c.GetSection(static_cast<int>(i))->GetPrice(), c.GetSection(static_cast<int>(i) - 1)->GetPrice());
        }
    }

    const StringTable* table = LocalizationService::Table();
    ASSERT_NE(table, nullptr);
    for (const auto& key : keys) EXPECT_NE(table->Find(key, "en"), nullptr) << key;
}

TEST(Catalogue, GoodsBehaviourWithoutASave) {
    // The two prices straddle the limit: 2.99 × 2 = 5.98, so 5.97 is still affordable while 5.98,
    // exactly at the limit, is not.
    auto c = Small({Good(1, {{"unitPrice", 5.97}, {"marketPrice", 2.99}, {"affordableFactor", 2}}),
                    Good(2, {{"unitPrice", 5.98}, {"marketPrice", 2.99}, {"affordableFactor", 2}}),
                    Good(3, {{"storageType", "Fryer"}}), Good(4, {{"storageType", "Fridge"}})},
                   {{"Licenses", {{{"name", "L"}, {"productId", 50}, {"licensedProducts", {1}}}}}});
    ASSERT_TRUE(c->Problems().empty()) << c->Problems().front();
    const ProductData* cheap = c->GetProductData(1);
    const ProductData* dear = c->GetProductData(2);

    // No saved price: the unit price shows and sells.
    EXPECT_FLOAT_EQ(cheap->MyStorePrice(), 5.97f);
    EXPECT_TRUE(cheap->HasAvailablePrice());
    EXPECT_FALSE(dear->HasAvailablePrice());
    EXPECT_FLOAT_EQ(cheap->MaxValue(), 1.5f * 2.99f);
    EXPECT_EQ(cheap->GetName(), "PRODUCTS_CEREAL");
    EXPECT_EQ(cheap->ProductProducerName(), "Chokipik");
    // No box amount is given, so the default of 12 applies: 5.97 × 12 = 71.64.
    EXPECT_FLOAT_EQ(cheap->GetBoxPrice(), 5.97f * 12);

    // Without a save a price cannot be stored; it is refused in the log, not lost silently.
    {
        engine::LogCapture log;
        cheap->SetMyStorePrice(3.49f);
        EXPECT_TRUE(log.Contains("not stored"));
        EXPECT_FLOAT_EQ(cheap->MyStorePrice(), 5.97f);
    }

    // Licence links: none means unlocked; a licence the save does not list means locked.
    EXPECT_TRUE(cheap->IsUnlocked());
    cheap->SetProductLicense(c->GetLicense(50));
    EXPECT_FALSE(cheap->IsUnlocked());
    cheap->SetProductLicense(nullptr);

    const ProductData* fried = c->GetProductData(3);
    // Fryer goods have no destination text and give an empty label, while the storage's name is
    // still available.
    EXPECT_EQ(fried->GetDestinationLabel(), "");
    EXPECT_EQ(fried->StorageTypeName(), "Fryer");
    EXPECT_EQ(c->GetProductData(4)->GetDestinationLabel(), "Place in a fridge");
}

TEST(Catalogue, SectionsAndLicencesWithoutASave) {
    const Catalogue& c = Catalogue::Main();
    const SectionData* first = c.GetSection(0);
    const SectionData* third = c.GetSection(2);
    ASSERT_TRUE(first && third);
    // A new game: no enlargement bought, level 0.
    EXPECT_FALSE(first->IsUnlocked());
    // Section 0 needs no earlier section, so it passes even at level 0, while section 2 does not.
    // Passing this check alone does not make section 0 available.
    EXPECT_TRUE(first->HasEnoughSection());
    EXPECT_FALSE(third->HasEnoughSection());
    EXPECT_FALSE(first->IsAvailable());
    // Ids start at 0 but the shown number starts at 1.
    EXPECT_EQ(first->GetName(), "Section 1");

    const ProductLicenseData* dairy = nullptr;
    // There is no break, so the last licence asking for store level 2 is taken. Its level is what
    // keeps it out of reach in a new game.
    for (const ProductLicenseData* l : c.Licenses())
        if (l->RequiredStoreLevel() == 2) dairy = l;
    ASSERT_NE(dairy, nullptr);
    EXPECT_FALSE(dairy->HasRequiredStoreLevel());
    EXPECT_FALSE(dairy->IsUnlocked());

    AlwaysLockedLicense other;
    EXPECT_FALSE(other.IsUnlocked());
    // SetUnlocked() does not change what this licence reports: IsUnlocked() stays false.
    other.SetUnlocked();
    EXPECT_FALSE(other.IsUnlocked());
    EXPECT_EQ(other.GetName(), "UI_LICENSE");
    EXPECT_EQ(other.GetRequiredLicenseLocalizationKey(), "UI_REQUIRED_LICENSE");
    EXPECT_EQ(other.RequiredStoreLevel(), 2);

    // Unlock goes to the product catalogue when one is installed.
    const ProductLicenseData* handed = nullptr;
    // The handler holds a reference to the local `handed` and is stored statically, so it must be
    // cleared before this test returns or a later Unlock() would write to a dead variable.
    ProductLicenseData::SetUnlockHandler([&](const ProductLicenseData& l) { handed = &l; });
    dairy->Unlock();
    EXPECT_EQ(handed, dairy);
    ProductLicenseData::SetUnlockHandler({});
    engine::LogCapture log;
    // With no handler installed the request is dropped, with a line in the log as the only trace.
    dairy->Unlock();
    EXPECT_TRUE(log.Contains("not unlocked"));
}

TEST(Catalogue, VehicleOfferRanges) {
    const Catalogue& c = Catalogue::Main();
    ASSERT_FALSE(c.VehicleProducts().empty());
    const VehicleProductData* v = c.VehicleProducts().front();
    EXPECT_EQ(v->GetMinMaxForOfferType(OfferTypes::Good), v->GoodOfferMinMax);
    try {
        // 3 is none of the three offer types, so the call must throw. FAIL() is reached only if it
        // returns, and the error text has to name the bad argument.
        v->GetMinMaxForOfferType(static_cast<OfferTypes>(3));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) { EXPECT_NE(std::string(e.what()).find("offerType"), std::string::npos); }
}

TEST(Catalogue, MissingModelIsTriedAgainAndLoggedEachTime) {
    auto c = Small({Good(1, {{"productModelName", "NoSuchModel"}})});
    const ProductData* p = c->GetProductData(1);
    engine::LogCapture log;
    EXPECT_FALSE(p->ProductModel());
    EXPECT_FALSE(p->ProductModel());
    // Two calls leave two lines, so a failed load is not remembered and a model that turns up
    // later can still be found.
    EXPECT_EQ(log.Count("_Prefabs/NoSuchModel"), 2);
    EXPECT_TRUE(p->ProductSprite().empty());
}

TEST(Catalogue, FaultyContentIsReportedNotGuessed) {
    // Has to exist before the catalogue is built, since the problems are logged while loading.
    engine::LogCapture log;
    // Each fault is matched by a check below: product 1 given twice, product 2 with an unknown
    // class and storage and itself as its cooked form, a record without an id, a licence for the
    // absent product 77, and two sections numbered 0.
    auto c =
        Small({Good(1), Good(1), Good(2, {{"productClass", "Nope"}, {"storageType", "Attic"}, {"CookingProduct", 2}}),
               json{{"name", "NoId"}}},
              {{"Licenses", {{{"name", "L"}, {"productId", 50}, {"licensedProducts", {1, 77}}}}},
               {"Sections", {{{"sectionId", 0}}, {{"sectionId", 0}}}}});
    const auto& problems = c->Problems();
    // Looks for part of a message, so the checks do not depend on the full wording.
    auto mentions = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("repeats product id 1"));
    EXPECT_TRUE(mentions("unknown product class"));
    EXPECT_TRUE(mentions("storageType"));
    EXPECT_TRUE(mentions("cooking product 2"));
    EXPECT_TRUE(mentions("has no productId"));
    EXPECT_TRUE(mentions("licensed product 77"));
    EXPECT_TRUE(mentions("repeated section id 0"));
    // Each problem is logged once, and loading logs nothing else.
    EXPECT_EQ(log.Lines().size(), problems.size());
    // What could be read is still there.
    ASSERT_NE(c->GetProductData(2), nullptr);
    // An unknown storage name leaves the default, Shelf, and does not cost the product its place.
    EXPECT_EQ(c->GetProductData(2)->StorageType(), StorageType::Shelf);
    // Only the missing 77 is dropped from the licence; product 1 stays.
    EXPECT_EQ(c->GetLicense(50)->LicensedProducts().size(), 1u);
}

TEST(Catalogue, ToolNameOperations) {
    ProductClassData cls;
    std::vector<std::string> problems;
    cls.Load(json{{"name", "Canned_Soup"}}, problems);
    // With no class name in the record the default stands, whatever the asset is called.
    EXPECT_EQ(cls.ProductClassName(), "Cereal");
    // The asset name is put in capitals behind PRODUCTS_, which turns Canned_Soup into a text key.
    cls.SetProductClassNameFromObjectName();
    EXPECT_EQ(cls.ProductClassName(), "PRODUCTS_CANNED_SOUP");

    ProductProducerData producer;
    producer.Load(json{{"name", "Hearty"}}, problems);
    EXPECT_EQ(producer.ProductProducerName(), "Chokipik");
    // Despite its name this writes: it copies the asset name into the producer name, unchanged,
    // since producers are not translated through a PRODUCTS_ key.
    producer.GetProductProducerNameFromName();
    EXPECT_EQ(producer.ProductProducerName(), "Hearty");

    FurnitureData shelf;
    shelf.Load(json{{"name", "Shelf"}, {"productId", 1}, {"productModelName", "Furniture/Shelf"}}, problems);
    // With no other name given, furniture goes by its asset name; price and box amount likewise
    // fall back to 0.99 and 12.
    EXPECT_EQ(shelf.GetName(), "Shelf");
    EXPECT_FLOAT_EQ(shelf.GetPrice(), 0.99f);
    EXPECT_EQ(shelf.AmountInBox(), 12);
    shelf.CopySpritePathNameFromProductModelName();
    EXPECT_EQ(shelf.SpritePathName(), "Furniture/Shelf");
    // Covers all three loads above: leaving out a field that has a default is not reported as a
    // problem.
    EXPECT_TRUE(problems.empty());
}
