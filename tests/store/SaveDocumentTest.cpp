/*
 * Tests a save document that holds typed values under a table, an entry and a name, and turns them
 * into JSON text and back. Reads and writes must name the exact kind, so a mismatch gives null or
 * false and changes nothing. Records are told apart by SaveTypeName, not by their fields. Later
 * tests cover snapshots used on another thread, refused texts, and loading and saving files with
 * the error flag and the loaded handler.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonTypes.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/SaveDocument.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

struct SettingsBox {
    // Written as "record" beside the "data" of the fields, and compared on reading. Changing it
    // would make existing saves of this type unreadable as this type.
    static constexpr std::string_view SaveTypeName = "SettingsDatabox";
    bool MusicOff = false;
    // A default other than 0 lets the tests tell a default-built record from a zeroed one.
    float RotationSensitivity = 1.f;
};
// nlohmann::json finds these functions by argument-dependent lookup, so they must stay in the
// namespace of the struct.
void to_json(nlohmann::json& j, const SettingsBox& s) {
    j = {{"MusicOff", s.MusicOff}, {"RotationSensitivity", s.RotationSensitivity}};
}
void from_json(const nlohmann::json& j, SettingsBox& s) {
    // at throws for a missing field and get throws for a wrong type, which is how data that does
    // not fit the record is detected.
    s.MusicOff = j.at("MusicOff").get<bool>();
    s.RotationSensitivity = j.at("RotationSensitivity").get<float>();
}

// Same fields, another record type: must never be read as the first.
struct QuestBox {
    static constexpr std::string_view SaveTypeName = "QuestDatabox";
    bool MusicOff = false;
    float RotationSensitivity = 1.f;
};
void to_json(nlohmann::json& j, const QuestBox& s) {
    j = {{"MusicOff", s.MusicOff}, {"RotationSensitivity", s.RotationSensitivity}};
}
void from_json(const nlohmann::json& j, QuestBox& s) {
    s.MusicOff = j.at("MusicOff").get<bool>();
    s.RotationSensitivity = j.at("RotationSensitivity").get<float>();
}

constexpr const char* T = "PlayerData";
constexpr const char* E = "Player";

}  // namespace

TEST(SaveDocument, ReadingNeverAddsAndGetOrAddAddsTheDefaultOnlyWhenTableAndEntryExist) {
    SaveDocument doc;
    // GetOrAdd adds only the name. With the table or the entry missing it gives null and creates
    // neither.
    EXPECT_EQ(doc.GetOrAdd<int>(T, E, "Premium"), nullptr);
    EXPECT_FALSE(doc.HasTable(T)) << "a read never creates a table";
    doc.AddTable(T);
    EXPECT_EQ(doc.GetOrAdd<int>(T, E, "Premium"), nullptr);
    EXPECT_FALSE(doc.HasEntry(T, E)) << "nor an entry";

    // Add creates the missing entry, which is what makes the GetOrAdd calls below succeed.
    ASSERT_TRUE(doc.Add(T, E, "Dollars", 12.5f));
    // A plain read of a missing name gives nothing and leaves the entry as it was.
    EXPECT_EQ(doc.Get<int>(T, E, "Premium"), nullptr);
    EXPECT_EQ(doc.Get<SettingsBox>(T, E, "Settings"), nullptr);
    EXPECT_EQ(doc.Values(T, E), std::vector<std::string>{"Dollars"});

    // Every kind's default, added under the name.
    ASSERT_NE(doc.GetOrAdd<int>(T, E, "Premium"), nullptr);
    // The name exists by now, so this second call returns the stored value instead of adding one.
    EXPECT_EQ(*doc.GetOrAdd<int>(T, E, "Premium"), 0);
    EXPECT_EQ(*doc.GetOrAdd<float>(T, E, "DayTime"), 0.f);
    EXPECT_EQ(*doc.GetOrAdd<bool>(T, E, "ShopOpened"), false);
    EXPECT_EQ(*doc.GetOrAdd<std::string>(T, E, "LastCloseTime"), "");
    EXPECT_TRUE(doc.GetOrAdd<SaveIntList>(T, E, "Licenses")->empty());
    EXPECT_TRUE(doc.GetOrAdd<SaveTextMap>(T, E, "ProductPrices")->empty());
    // A record's default is its own default-built state, so the sensitivity is 1 and not 0.
    EXPECT_EQ(doc.GetOrAdd<SettingsBox>(T, E, "Settings")->RotationSensitivity, 1.f);
    for (const char* name :
         {"Premium", "DayTime", "ShopOpened", "LastCloseTime", "Licenses", "ProductPrices", "Settings"})
        EXPECT_TRUE(doc.HasValue(T, E, name)) << name;
    EXPECT_EQ(*doc.Get<int>(T, E, "Premium"), 0);

    // A name of another kind gives nothing, and stays as it was.
    EXPECT_EQ(doc.GetOrAdd<int>(T, E, "Dollars"), nullptr);
    // QuestBox has the same fields as the stored SettingsBox, yet the type name differs, so it
    // gives null.
    EXPECT_EQ(doc.Get<QuestBox>(T, E, "Settings"), nullptr);
    EXPECT_EQ(doc.GetOrAdd<SettingsBox>(T, E, "Dollars"), nullptr);
    EXPECT_EQ(*doc.Get<float>(T, E, "Dollars"), 12.5f);
}

TEST(SaveDocument, SetChangesOnlyAnExistingNameOfTheSameKind) {
    SaveDocument doc;
    // Set never creates anything: a missing table, entry or name each gives false.
    EXPECT_FALSE(doc.Set(T, E, "Premium", 5));
    EXPECT_FALSE(doc.HasTable(T));
    doc.Add(T, E, "Dollars", 1.f);
    EXPECT_FALSE(doc.Set(T, "Other", "Dollars", 2.f));
    EXPECT_FALSE(doc.Set(T, E, "Premium", 5));
    EXPECT_FALSE(doc.HasValue(T, E, "Premium"));
    EXPECT_FALSE(doc.Set(T, E, "Dollars", 5)) << "an int never replaces a float";
    EXPECT_FALSE(doc.Set(T, E, "Dollars", "text"));
    EXPECT_EQ(*doc.Get<float>(T, E, "Dollars"), 1.f);
    EXPECT_TRUE(doc.Set(T, E, "Dollars", 7.25f));
    EXPECT_EQ(*doc.Get<float>(T, E, "Dollars"), 7.25f);

    doc.Add(T, E, "Settings", SettingsBox{});
    EXPECT_FALSE(doc.Set(T, E, "Settings", QuestBox{true, 2.f}));
    // The pointer is taken before the Set below, so Set has to assign into the existing object.
    // Replacing the object would leave this pointer dangling.
    SettingsBox* settings = doc.Get<SettingsBox>(T, E, "Settings");
    EXPECT_TRUE(doc.Set(T, E, "Settings", SettingsBox{true, 0.5f}));
    EXPECT_EQ(settings->RotationSensitivity, 0.5f) << "a pointer from Get sees the new value";
}

TEST(SaveDocument, AddCreatesTableAndEntryButNeverReplacesAName) {
    SaveDocument doc;
    // No AddTable is needed first, as Add creates both levels above the name.
    EXPECT_TRUE(doc.Add("Warehouse", "WarehouseProducts", "Product_3", 4));
    EXPECT_TRUE(doc.HasEntry("Warehouse", "WarehouseProducts"));
    EXPECT_FALSE(doc.Add("Warehouse", "WarehouseProducts", "Product_3", 9));
    // A name in use is refused for another kind as well as for the same one.
    EXPECT_FALSE(doc.Add("Warehouse", "WarehouseProducts", "Product_3", 9.f));
    EXPECT_EQ(*doc.Get<int>("Warehouse", "WarehouseProducts", "Product_3"), 4);

    EXPECT_TRUE(doc.AddTable("Shelves"));
    EXPECT_FALSE(doc.AddTable("Shelves"));
    doc.Add("Shelves", "Shelves", "ShelvesNumber", 2);
    doc.Add("Shelves", "Shelves", "Shelf_0", SettingsBox{});
    doc.Add("Shelves", "Extra", "x", true);
    // Names come back sorted, not in the order they were added: Extra was added last and stands
    // first.
    EXPECT_EQ(doc.Entries("Shelves"), (std::vector<std::string>{"Extra", "Shelves"}));
    // Shelf_0 sorts before ShelvesNumber because f comes before v at the first difference.
    EXPECT_EQ(doc.Values("Shelves", "Shelves"), (std::vector<std::string>{"Shelf_0", "ShelvesNumber"}));
    EXPECT_TRUE(doc.Entries("Nothing").empty());

    // Removing returns true only when there was something to remove, so a repeat gives false.
    EXPECT_TRUE(doc.RemoveValue("Shelves", "Shelves", "Shelf_0"));
    EXPECT_FALSE(doc.RemoveValue("Shelves", "Shelves", "Shelf_0"));
    EXPECT_TRUE(doc.RemoveEntry("Shelves", "Extra"));
    EXPECT_FALSE(doc.RemoveEntry("Shelves", "Extra"));
    EXPECT_EQ(doc.Entries("Shelves"), (std::vector<std::string>{"Shelves"}));
}

TEST(SaveDocument, EveryKindSurvivesATextRoundTripAndKeepsItsKind) {
    SaveDocument doc;
    doc.Add(T, E, "Premium", 3);
    doc.Add(T, E, "Dollars", 100.f);  // a whole float must come back a float
    doc.Add(T, E, "Tenth", 0.1f);
    // The lowest int has no positive counterpart, which makes it an edge case for reading numbers.
    doc.Add(T, E, "Min", std::numeric_limits<int>::min());
    doc.Add(T, E, "ShopOpened", true);
    // Text made only of digits must come back as text and not as a number.
    doc.Add(T, E, "LastCloseTime", "638000000000000000");
    // Holds a two-byte UTF-8 character, quotes and a newline, so both encoding and escaping are
    // tried.
    doc.Add(T, E, "Name", std::string("caf\xc3\xa9 \"quoted\"\n"));
    doc.Add(T, E, "Licenses", SaveIntList{4, -1, 7});
    doc.Add(T, E, "ProductPrices", SaveTextMap{{"1", "2.5"}, {"12", "0.99"}});
    doc.Add(T, E, "Settings", SettingsBox{true, 0.75f});
    doc.Add(T, E, "QUESTS", QuestBox{false, 3.f});
    // A table without entries must be written too, or HasTable would be false after loading.
    doc.AddTable("Empty");
    doc.Add("Orders", "Orders", "DoneOrders", 0);

    SaveDocument copy;
    ASSERT_TRUE(copy.FromJson(doc.ToJson()));
    // Comparing the texts covers every value at once, including the order they are written in.
    EXPECT_EQ(copy.ToJson(), doc.ToJson());
    EXPECT_EQ(*copy.Get<int>(T, E, "Premium"), 3);
    // The kind is stored with the value, so an int is not offered as a float even though 3 would
    // convert without loss.
    EXPECT_EQ(copy.Get<float>(T, E, "Premium"), nullptr);
    EXPECT_EQ(*copy.Get<float>(T, E, "Dollars"), 100.f);
    EXPECT_EQ(copy.Get<int>(T, E, "Dollars"), nullptr);
    EXPECT_EQ(*copy.Get<float>(T, E, "Tenth"), 0.1f);
    // The shortest text that reads back as the same float, not the double's long form.
    EXPECT_NE(doc.ToJson().find("{\"float\":0.1}"), std::string::npos) << doc.ToJson();
    EXPECT_EQ(*copy.Get<int>(T, E, "Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(*copy.Get<bool>(T, E, "ShopOpened"), true);
    EXPECT_EQ(copy.Get<int>(T, E, "ShopOpened"), nullptr);
    EXPECT_EQ(*copy.Get<std::string>(T, E, "LastCloseTime"), "638000000000000000");
    EXPECT_EQ(*copy.Get<std::string>(T, E, "Name"), "caf\xc3\xa9 \"quoted\"\n");
    EXPECT_EQ(*copy.Get<SaveIntList>(T, E, "Licenses"), (SaveIntList{4, -1, 7}));
    EXPECT_EQ(copy.Get<SaveIntList>(T, E, "ProductPrices"), nullptr);
    EXPECT_EQ(copy.Get<SaveTextMap>(T, E, "ProductPrices")->at("12"), "0.99");
    EXPECT_TRUE(copy.HasTable("Empty"));
    EXPECT_EQ(*copy.Get<int>("Orders", "Orders", "DoneOrders"), 0);

    // Records are told apart by their type even with the same fields.
    EXPECT_EQ(copy.Get<QuestBox>(T, E, "Settings"), nullptr);
    EXPECT_EQ(copy.Get<SettingsBox>(T, E, "QUESTS"), nullptr);
    ASSERT_NE(copy.Get<SettingsBox>(T, E, "Settings"), nullptr);
    EXPECT_TRUE(copy.Get<SettingsBox>(T, E, "Settings")->MusicOff);
    EXPECT_EQ(copy.Get<QuestBox>(T, E, "QUESTS")->RotationSensitivity, 3.f);
}

// The copy a save writer turns into text on its own thread: the same text as the document
// had when it was taken, whatever the game changes in the document meanwhile, records read
// from text and records built in the game alike.
TEST(SaveDocument, ASnapshotIsItsOwnDocumentAndMakesItsTextOnAnotherThread) {
    SaveDocument doc;
    // Settings comes from text while Quest below is built in code, so the snapshot has to copy
    // records of both origins.
    ASSERT_TRUE(doc.FromJson(
        R"({"tables": {"PlayerData": {"Player": {"Dollars": {"float": 12.5},)"
        R"( "Settings": {"record": "SettingsDatabox", "data": {"MusicOff": true, "RotationSensitivity": 2}}}}}})"));
    doc.Add(T, E, "Quest", QuestBox{false, 0.5f});
    doc.Add(T, E, "Licenses", SaveIntList{1, 4});
    doc.Add(T, E, "Broken", std::numeric_limits<float>::infinity());
    // Taken before the snapshot, so that the loop writes straight into the document's own record.
    // If the snapshot shared that object, the writes would show up in its text.
    SettingsBox* settings = doc.Get<SettingsBox>(T, E, "Settings");
    ASSERT_NE(settings, nullptr);
    const std::string before = doc.ToJson();

    SaveDocument snapshot = doc.Snapshot();
    std::string made;
    // The thread uses snapshot and made by reference, so the test touches neither until after
    // join.
    std::thread writer([&] { made = snapshot.ToJson(); });
    // The game goes on changing its document while the copy becomes text.
    for (int i = 0; i < 1000; ++i) {
        settings->RotationSensitivity = static_cast<float>(i);
        *doc.Get<float>(T, E, "Dollars") = static_cast<float>(i);
        doc.Get<QuestBox>(T, E, "Quest")->MusicOff = i % 2 == 0;
        // Adds names as well as changing values, so the document's own structure changes while the
        // copy is being read.
        doc.Add(T, "Other", "n" + std::to_string(i), i);
    }
    writer.join();
    EXPECT_EQ(made, before);
    EXPECT_EQ(*snapshot.Get<float>(T, E, "Dollars"), 12.5f);
    // The infinity was set in doc before the copy, and the copy already holds 0 in its place.
    EXPECT_EQ(*snapshot.Get<float>(T, E, "Broken"), 0.f) << "a float that is no number is copied as 0";
    EXPECT_FALSE(snapshot.HasEntry(T, "Other"));
}

TEST(SaveDocument, FloatsThatAreNoNumberOrOutOfRangeAreNeitherWrittenNorRead) {
    // Written: a value that is not a finite number goes down as 0, so the file stays readable.
    SaveDocument doc;
    doc.Add(T, E, "Broken", std::numeric_limits<float>::quiet_NaN());
    doc.Add(T, E, "Huge", -std::numeric_limits<float>::infinity());
    SaveDocument copy;
    ASSERT_TRUE(copy.FromJson(doc.ToJson()));
    EXPECT_EQ(*copy.Get<float>(T, E, "Broken"), 0.f);
    EXPECT_EQ(*copy.Get<float>(T, E, "Huge"), 0.f);
    // Read: such a text is no save document, so the loader passes over the file.
    for (const char* value : {R"("NaN")", R"("Infinity")", R"("-Infinity")", "1e39", "-1e39"}) {
        // 1e39 is valid JSON and fits a double, but the largest float is about 3.4e38, so it is
        // refused instead of turning into infinity.
        SCOPED_TRACE(value);
        // The value goes into an otherwise valid document, so it alone can be the reason for the
        // refusal.
        const std::string text = std::string(R"({"tables": {"P": {"E": {"Dollars": {"float": )") + value + "}}}}}";
        SaveDocument bad;
        EXPECT_FALSE(bad.FromJson(text));
    }
    // Records too: their floats come back with their shortest text.
    SaveDocument rec;
    rec.Add(T, E, "Settings", SettingsBox{true, 0.3f});
    EXPECT_NE(rec.ToJson().find("0.3"), std::string::npos);
    // 0.3f widened to a double begins 0.30000001, so finding that text would mean the float was
    // written in its long form.
    EXPECT_EQ(rec.ToJson().find("0.30000001"), std::string::npos) << rec.ToJson();
}

TEST(SaveDocument, ADocumentNestedDeeperThanASaveIsRefusedWithoutOverflowingTheStack) {
    // The brackets are balanced, so this is valid JSON and only its depth of 100000 is wrong. A
    // reader that recursed once per level could exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    SaveDocument doc;
    doc.Add(T, E, "Premium", 3);
    EXPECT_FALSE(doc.FromJson(R"({"tables": {"P": {"E": {"x": {"record": "R", "data": )" + deep + "}}}}}"));
    EXPECT_EQ(*doc.Get<int>(T, E, "Premium"), 3);  // unchanged
    EXPECT_FALSE(engine::JsonDepthWithin(deep, 64));
    // Brackets inside a string do not count. The real depth is 3: the object, the array of b and
    // the array around 2.
    EXPECT_TRUE(engine::JsonDepthWithin(R"({"a": "[[[[[[[[[[", "b": [1, [2]]})", 3));
}

TEST(SaveDocument, ChangesThroughAGotPointerAreInTheDocument) {
    SaveDocument doc;
    doc.AddTable(T);
    // Add creates the entry, without which the GetOrAdd calls below would return null and be
    // dereferenced.
    doc.Add(T, E, "Dollars", 0.f);
    doc.GetOrAdd<SaveIntList>(T, E, "Licenses")->push_back(8);
    doc.GetOrAdd<SettingsBox>(T, E, "Settings")->MusicOff = true;
    SaveDocument copy;
    // Reading the text back shows that the changes made through the pointers are written out, not
    // only held in memory.
    ASSERT_TRUE(copy.FromJson(doc.ToJson()));
    EXPECT_EQ(*copy.Get<SaveIntList>(T, E, "Licenses"), SaveIntList{8});
    EXPECT_TRUE(copy.Get<SettingsBox>(T, E, "Settings")->MusicOff);
    // And on a record read from text.
    copy.Get<SettingsBox>(T, E, "Settings")->RotationSensitivity = 2.f;
    SaveDocument again;
    ASSERT_TRUE(again.FromJson(copy.ToJson()));
    EXPECT_EQ(again.Get<SettingsBox>(T, E, "Settings")->RotationSensitivity, 2.f);
}

TEST(SaveDocument, TextThatIsNotADocumentIsRefusedAndChangesNothing) {
    // Each text breaks the format in its own way, from cut-off JSON to a value with two kinds at
    // once. An int must be whole and in range: 1.5 is refused, and so is 3000000000, which is
    // above 2147483647.
    const char* bad[] = {
        "",
        "{",
        "[]",
        R"({"tables": []})",
        R"({"tables": {"T": {"E": {"x": 3}}}})",
        R"({"tables": {"T": {"E": {"x": {"int": 1.5}}}}})",
        R"({"tables": {"T": {"E": {"x": {"int": 3000000000}}}}})",
        R"({"tables": {"T": {"E": {"x": {"int": 1, "float": 1}}}}})",
        R"({"tables": {"T": {"E": {"x": {"double": 1}}}}})",
        R"({"tables": {"T": {"E": {"x": {"ints": [1, "2"]}}}}})",
        R"({"tables": {"T": {"E": {"x": {"map": {"a": 1}}}}}})",
        R"({"tables": {"T": {"E": {"x": {"record": "", "data": {}}}}}})",
        R"({"tables": {"T": {"E": {"x": {"float": "lots"}}}}})",
    };
    LogCapture log;
    for (const char* text : bad) {
        SaveDocument doc;
        // Content is put in first so that a refusal can be seen to leave it alone. A reader that
        // filled the document while parsing would lose it.
        doc.Add(T, E, "Premium", 1);
        EXPECT_FALSE(doc.FromJson(text)) << text;
        EXPECT_EQ(*doc.Get<int>(T, E, "Premium"), 1) << text;
    }
}

TEST(SaveDocument, ARecordThatDoesNotReadAsItsTypeGivesNothingAndIsKept) {
    SaveDocument doc;
    ASSERT_TRUE(
        doc.FromJson(R"({"tables": {"T": {"E": {"s": {"record": "SettingsDatabox", "data": {"MusicOff": 3}}}}}})"));
    LogCapture log;
    // MusicOff holds 3 where from_json asks for a bool, so the conversion throws and Get answers
    // with null and a log line.
    EXPECT_EQ(doc.Get<SettingsBox>("T", "E", "s"), nullptr);
    EXPECT_TRUE(log.Contains("does not read as a SettingsDatabox record"));
    // The data is kept as it was read, so saving again does not lose a record that could not be
    // understood.
    EXPECT_NE(doc.ToJson().find(R"("MusicOff":3)"), std::string::npos);
    // Set goes by the stored type name, which matches, so it works although the old data does not
    // convert.
    EXPECT_TRUE(doc.Set("T", "E", "s", SettingsBox{true, 1.f})) << "a set repairs it";
    EXPECT_TRUE(doc.Get<SettingsBox>("T", "E", "s")->MusicOff);
}

TEST(SaveDocument, FilesLoadWithTheNoticeAndFailuresSetTheErrorFlag) {
    TempFolder dir;
    SaveDocument doc;
    doc.SetFolder(dir.path());
    doc.SetFileName("save_2");
    EXPECT_EQ(doc.FilePath(), dir / "save_2");
    doc.Add(T, E, "Premium", 9);
    ASSERT_TRUE(doc.SaveFile());

    // NewEmpty carries over the folder and the file name but none of the tables, so the copy can
    // load the same file.
    SaveDocument loaded = doc.NewEmpty();
    EXPECT_FALSE(loaded.HasTable(T));
    EXPECT_EQ(loaded.FileName(), "save_2");
    int first = 0, second = 0;
    loaded.SetLoadedHandler([&] { ++first; });
    // The handler refers to loaded itself, so that object has to stay in place while the handler
    // is set.
    loaded.SetLoadedHandler([&] {
        ++second;
        // Runs before LoadFile returns, with the new content in place.
        EXPECT_EQ(*loaded.Get<int>(T, E, "Premium"), 9);
    });
    EXPECT_TRUE(loaded.LoadFile());
    EXPECT_FALSE(loaded.HasError());
    EXPECT_EQ(first, 0) << "each assignment replaces the handler";
    EXPECT_EQ(second, 1);

    LogCapture log;
    loaded.SetFileName("save_3");  // missing
    EXPECT_FALSE(loaded.LoadFile());
    EXPECT_TRUE(loaded.HasError());
    // The text stops inside a value, like a file whose writing was interrupted.
    std::ofstream(dir / "save_1") << R"({"tables": {"PlayerData": {"Player": {"Premium": {"int": 4)";
    loaded.SetFileName("save_1");  // torn
    EXPECT_FALSE(loaded.LoadFile());
    EXPECT_TRUE(loaded.HasError());
    EXPECT_EQ(second, 1) << "no notice for a failed load";
    EXPECT_EQ(*loaded.Get<int>(T, E, "Premium"), 9) << "a failed load keeps the content";

    loaded.SetFileName("save_2");
    // The error flag describes the latest load only, so it does not add up over earlier failures.
    EXPECT_TRUE(loaded.LoadFile());
    EXPECT_FALSE(loaded.HasError()) << "a good load clears the flag";
}

TEST(SaveDocument, FileNamesStayInsideTheFolder) {
    SaveDocument doc;
    // Only a plain file name is accepted. Separators and dot names would lead out of the save
    // folder or name a folder.
    for (const char* name : {"", ".", "..", "../save", "sub/save", "/etc/passwd"})
        EXPECT_THROW(doc.SetFileName(name), std::invalid_argument) << name;
    // A refused name leaves the current one alone, here still the default "save".
    EXPECT_EQ(doc.FileName(), "save");
    EXPECT_NO_THROW(doc.SetFileName("save_3"));
}
