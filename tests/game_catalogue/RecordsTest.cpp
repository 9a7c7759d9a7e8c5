/*
 * Checks that the save records survive being written as JSON and stored in a save document, and
 * that absent or mistyped fields fall back to defaults. A table of sample and default pairs feeds
 * one loop that works purely on JSON, so unrelated record types share the same checks. The save
 * document test works on typed values instead and compares them with ==. The remaining tests cover
 * shelf editing, order lines linked to the main catalogue, and the split of a duration into days
 * and seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/SaveDocument.h"

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/catalogue/ProductData.h"
#include "game/flow/GameTimeSpan.h"
#include "game/save/ActiveStoreServiceDatabox.h"
#include "game/save/CardboxDatabox.h"
#include "game/save/CartEntry.h"
#include "game/save/FurnitureDatabox.h"
#include "game/save/IncomeBonusDatabox.h"
#include "game/save/QuestDatabox.h"
#include "game/save/SaveInfoDatabox.h"
#include "game/save/SettingsDatabox.h"
#include "game/save/WarehouseProductDatabox.h"

using namespace game;
using nlohmann::json;

namespace {
// One record kind: a sample whose every field differs from the default, and the default.
struct RecordCase {
    std::string name;
    // The record type is hidden behind closures that yield JSON, which lets records of different
    // types sit in one vector.
    std::function<json()> sample;
    std::function<json()> defaults;
    // Parsing and writing again makes defaults visible: a field absent from the input reappears
    // with whatever value the record gave it.
    std::function<json(const json&)> readBack;  // JSON -> record -> JSON
};

template <class T>
RecordCase Case(std::string name, T sample, T defaults) {
    // The parentheses in json(sample) matter: with braces, nlohmann::json can wrap the value in a
    // one-element array instead of converting it.
    return {std::move(name), [sample] { return json(sample); }, [defaults] { return json(defaults); },
            [](const json& j) { return json(j.get<T>()); }};
}

// Through the save document and its text form, as the save service stores records.
template <class T>
bool SurvivesTheSaveDocument(const T& sample) {
    // A refused Add, a failed read or a missing record ends in false, so the caller needs a single
    // EXPECT_TRUE.
    engine::SaveDocument doc;
    if (!doc.Add("T", "E", "record", sample)) return false;
    // Reading into a second document keeps the first one's in-memory record from standing in for
    // what ToJson carried.
    engine::SaveDocument read;
    if (!read.FromJson(doc.ToJson())) return false;
    const T* back = read.Get<T>("T", "E", "record");
    // A name missing from an existing entry is added as a default record.
    const T* added = read.GetOrAdd<T>("T", "E", "absent");
    // The pointer back was taken before GetOrAdd added a record and is read after it, so this
    // relies on the document keeping existing records in place when one is added.
    return back && *back == sample && added && *added == T{};
}

// The order is made by parsing, so it names product 201 without being linked to a catalogue asset.
CartEntry SavedOrder() {
    return json{{"productType", 1}, {"productId", 201}, {"remainingOrderTime", 42.5}, {"amount", 3}}.get<CartEntry>();
}

// A sample added here must differ from its default in every field it writes, or the field loop of
// the round-trip test fails for it.
std::vector<RecordCase> AllRecords() {
    // The last part is not zero, so losing the finest unit of the time would show up in the
    // comparison.
    const auto when = engine::DateTime::FromParts(2026, 12, 26, 9, 50, 11, 250);
    ShelfDatabox shelf(3, 200, {1.5f, 0.f, -2.f}, {0.f, 90.f, 0.f});
    // Two lines with different numbers make the order and the length of the list part of the
    // comparison.
    shelf.AddProduct(7, 12, 0);
    shelf.AddProduct(9, 4, 2);
    return {
        Case("SaveInfoDatabox", SaveInfoDatabox(when, "user-7", 41), SaveInfoDatabox()),
        Case("SettingsDatabox", SettingsDatabox{true, true, true, true, 2.5f}, SettingsDatabox()),
        Case("IncomeBonusDatabox", IncomeBonusDatabox(when, 25.f), IncomeBonusDatabox()),
        Case("QuestDatabox", QuestDatabox("sell-10", 4, "open-store"), QuestDatabox()),
        Case("WarehouseProductDatabox", WarehouseProductDatabox(3, 24), WarehouseProductDatabox()),
        Case("CardboxDatabox", CardboxDatabox(ProductType::Furniture, 201, 5, {1, 2, 3}, {0, 45, 0}), CardboxDatabox()),
        Case("ShelfDatabox", shelf, ShelfDatabox()),
        Case("DecorationDatabox", DecorationDatabox(2, 300, {4, 0, 5}, {0, 180, 0}), DecorationDatabox()),
        Case("ActiveStoreServiceDatabox", ActiveStoreServiceDatabox("cashier", {2, 3600.f}, {9, 3600.f}),
             ActiveStoreServiceDatabox("", GameTimeSpan::Zero, GameTimeSpan::Zero)),
        Case("CartEntry", SavedOrder(), CartEntry()),
        Case("GameTimeSpan", GameTimeSpan(4, 120.5f), GameTimeSpan::Zero),
    };
}
}  // namespace

// Checks a record as a whole first, then damages one field at a time. The two traces put the
// record and the field into a failure's message.
TEST(SaveRecords, RoundTripAndMissingFieldsTakeDefaults) {
    for (const auto& c : AllRecords()) {
        SCOPED_TRACE(c.name);
        const json sample = c.sample();
        const json defaults = c.defaults();
        ASSERT_TRUE(sample.is_object());
        // Comparing whole objects proves just that some field differs; the loop below makes the
        // check field by field.
        EXPECT_NE(sample, defaults) << "the sample must differ from the default in every field";
        // The whole record survives text form and back.
        EXPECT_EQ(c.readBack(json::parse(sample.dump())), sample);
        // Nothing written: the defaults.
        EXPECT_EQ(c.readBack(json::object()), defaults);
        // A value of the wrong kind is not fatal either.
        EXPECT_EQ(c.readBack(json("not a record")), defaults);
        // Each field on its own: dropped or of the wrong kind, it takes its default and
        // the others keep their values.
        for (const auto& [field, value] : sample.items()) {
            SCOPED_TRACE(field);
            // If a field equalled its default, the checks below would pass even when the reader
            // ignored it. at() throws on an unknown key, so a default record has to write every
            // field its sample writes.
            EXPECT_NE(value, defaults.at(field));
            // The null is a marker for removing the field and is never written into the record;
            // the object is the value of the wrong kind.
            for (const json& replacement : {json(), json::object({{"odd", true}})}) {
                json changed = sample;
                if (replacement.is_null()) changed.erase(field);
                else changed[field] = replacement;
                json expected = sample;
                // With amount dropped from the CartEntry sample, for example, the expected record
                // still has product 201 and 42.5 of remaining time, and takes just its amount from
                // the defaults.
                expected[field] = defaults.at(field);
                EXPECT_EQ(c.readBack(changed), expected);
            }
        }
    }
}

TEST(SaveRecords, StoreInTheSaveDocument) {
    // A type that stops meeting SaveRecord breaks the build here instead of failing in a running
    // test.
    static_assert(engine::SaveRecord<SaveInfoDatabox> && engine::SaveRecord<SettingsDatabox> &&
                  engine::SaveRecord<IncomeBonusDatabox> && engine::SaveRecord<QuestDatabox> &&
                  engine::SaveRecord<WarehouseProductDatabox> && engine::SaveRecord<CardboxDatabox> &&
                  engine::SaveRecord<ShelfDatabox> && engine::SaveRecord<DecorationDatabox> &&
                  engine::SaveRecord<ActiveStoreServiceDatabox> && engine::SaveRecord<CartEntry>);
    ShelfDatabox shelf(1, 200, {1, 2, 3}, {0, 90, 0});
    shelf.AddProduct(3, 12, 0);
    EXPECT_TRUE(SurvivesTheSaveDocument(SaveInfoDatabox(engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5), "u")));
    // Samples may hold default values here, as the two false switches do, because records are
    // compared whole and not field by field.
    EXPECT_TRUE(SurvivesTheSaveDocument(SettingsDatabox{true, false, true, false, 0.5f}));
    EXPECT_TRUE(SurvivesTheSaveDocument(IncomeBonusDatabox(engine::DateTime::FromParts(2026, 1, 2), 10.f)));
    EXPECT_TRUE(SurvivesTheSaveDocument(QuestDatabox("a", 2, "b")));
    EXPECT_TRUE(SurvivesTheSaveDocument(WarehouseProductDatabox(3, 24)));
    EXPECT_TRUE(SurvivesTheSaveDocument(CardboxDatabox(ProductType::StoreProduct, 3, 12, {1, 0, 1}, {0, 10, 0})));
    EXPECT_TRUE(SurvivesTheSaveDocument(shelf));
    EXPECT_TRUE(SurvivesTheSaveDocument(DecorationDatabox(0, 300, {1, 0, 1}, {0, 0, 0})));
    EXPECT_TRUE(SurvivesTheSaveDocument(ActiveStoreServiceDatabox("cashier", {1, 2.f}, {8, 2.f})));
    EXPECT_TRUE(SurvivesTheSaveDocument(SavedOrder()));
}

TEST(SaveRecords, ConstructorsAndShelfEditing) {
    // The progress is passed as a whole number but compared as a float.
    EXPECT_FLOAT_EQ(QuestDatabox("q", 3, "").QuestProgress, 3.0f);

    // A shelf record the save had to add has an empty list that takes lines at once.
    auto shelf = json::object().get<ShelfDatabox>();
    EXPECT_TRUE(shelf.Products.empty());
    // The sample goes through AddProduct rather than the list itself, and the arguments must land
    // in the same order as in ShelfProduct's constructor.
    shelf.AddProduct(5, 10, 1);
    ASSERT_EQ(shelf.Products.size(), 1u);
    EXPECT_EQ(shelf.Products[0], ShelfDatabox::ShelfProduct(5, 10, 1));

    // The panel's add takes whole numbers only.
    struct Entry {
        const char* id;
        const char* count;
        const char* shelf;
        bool added;
    };
    // Each refused entry spoils one text: a word, an empty count, a fraction, a letter as id, and
    // a shelf number with a trailing space. The whole text has to be a number, so "2.5" is refused
    // rather than cut to 2.
    for (const Entry& e : {Entry{"4", "6", "0", true}, Entry{"4", "six", "0", false}, Entry{"4", "", "0", false},
                           Entry{"4", "2.5", "0", false}, Entry{"x", "6", "0", false}, Entry{"4", "6", "1 ", false}}) {
        SCOPED_TRACE(std::string(e.id) + "/" + e.count + "/" + e.shelf);
        ShelfDatabox s;
        EXPECT_EQ(s.EditorAdd(e.id, e.count, e.shelf), e.added);
        // A refused entry must leave the list untouched, not half filled.
        EXPECT_EQ(s.Products.size(), e.added ? 1u : 0u);
    }

    // The index comes before the type id; with 2 and 201 a swap of the two would be noticed.
    const ShelfDatabox placed(2, 201, {1, 0, 1}, {0, 90, 0});
    EXPECT_EQ(placed.FurnitureIndex, 2);
    EXPECT_EQ(placed.FurnitureTypeId, 201);
    EXPECT_TRUE(placed.Products.empty());
}

TEST(SaveRecords, OrderLineTimesPriceAndRelinking) {
    const Catalogue& catalogue = Catalogue::Main();
    const ProductData* cereal = catalogue.GetProductData(1);
    ASSERT_NE(cereal, nullptr);

    CartEntry line(cereal, 2);
    EXPECT_EQ(line.ProductType(), ProductType::StoreProduct);
    EXPECT_EQ(line.ProductId(), 1);
    // The line's price is the price of a box times the amount, here two boxes.
    EXPECT_FLOAT_EQ(line.GetPrice(), cereal->GetBoxPrice() * 2);
    line.Increase(1);
    EXPECT_EQ(line.Amount(), 3);
    line.SetOrderTime(2.f);
    // Of 2 seconds, 1.5 are taken and 0.5 remain, so the order is not due yet. The next step takes
    // 1 from 0.5: the call reports true and the time stops at 0 instead of going to -0.5.
    EXPECT_FALSE(line.DecreaseTime(1.5f));
    EXPECT_FLOAT_EQ(line.RemainingOrderTime(), 0.5f);
    EXPECT_TRUE(line.DecreaseTime(1.f));
    EXPECT_FLOAT_EQ(line.RemainingOrderTime(), 0.f);

    const FurnitureData* fridge = catalogue.GetFurnitureData(201);
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(CartEntry(fridge, 1).ProductType(), ProductType::Furniture);

    // The saved form names the kind and id; SetProduct finds the same asset again.
    auto loaded = json(CartEntry(fridge, 1)).get<CartEntry>();
    // The link to the asset is not part of the saved form, so a loaded line has no product until
    // SetProduct has run.
    EXPECT_EQ(loaded.Product(), nullptr);
    loaded.SetProduct();
    EXPECT_EQ(loaded.Product(), fridge);
    // An id the catalogue does not know leaves the line unlinked, and an unlinked line costs 0.
    auto unknown = json{{"productType", 0}, {"productId", 9999}, {"amount", 1}}.get<CartEntry>();
    unknown.SetProduct();
    EXPECT_EQ(unknown.Product(), nullptr);
    EXPECT_FLOAT_EQ(unknown.GetPrice(), 0.f);
}

TEST(SaveRecords, GameTimeSpanFromDurationAndText) {
    using namespace std::chrono;
    const GameTimeSpan span(duration_cast<GameTimeSpan::Duration>(hours(26) + minutes(3) + seconds(4)));
    EXPECT_EQ(span.Day, 1);
    // 26 h 3 min 4 s are 93784 seconds; one day takes 86400, which leaves 7384 for the time of
    // day, or 2 h 3 min 4 s.
    EXPECT_FLOAT_EQ(span.DayTime, 7384.f);
    EXPECT_DOUBLE_EQ(span.AsTimeSpan().count(), 86400.0 + 7384.0);
    // The text stops at minutes, so the 4 seconds do not appear.
    EXPECT_EQ(span.ToLocalizedString(), "1d 2h 3m");
}
