// The right-to-left text migrator: on an object in a running scene, and as the runner's
// tool on the sample template of the content folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"
#include "game/devtools/RtlTextMigrator.h"
#include "support/GameSceneTest.h"
#include "support/RunGame.h"

namespace {

using engine::ui::RtlText;
using engine::ui::Text;
using Tarvo::Utilities::RtlTextMigrator;
// The name is relative to the content folder and has no extension. The same form serves Locate,
// Prefab and the tool's command line.
constexpr const char* kSample = "_Prefabs/Samples/RtlTextSample";

// What a right-to-left text took over, for comparing two of them.
void ExpectSameSettings(const Text& a, const Text& b) {
    EXPECT_EQ(a.text(), b.text());
    EXPECT_EQ(a.color.r, b.color.r);
    EXPECT_EQ(a.color.g, b.color.g);
    EXPECT_EQ(a.color.b, b.color.b);
    EXPECT_EQ(a.color.a, b.color.a);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(a.lineSpacing, b.lineSpacing);
    EXPECT_EQ(a.wrap, b.wrap);
    EXPECT_EQ(a.raycastTarget, b.raycastTarget);
    // The sprites are compared as a whole list, so their order counts too.
    EXPECT_EQ(a.sprites, b.sprites);
}

// The content root is shared by the whole process, and one test points it at a temporary folder.
// It is read when the fixture is built and put back in TearDown, which also runs when a fatal
// check ends a test early; otherwise later tests would look for their content in that folder.
class RtlTextMigratorTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        engine::Resources::SetRoot(originalRoot);
        GameSceneTest::TearDown();
    }
    std::filesystem::path originalRoot = engine::Resources::Root();
};

TEST_F(RtlTextMigratorTest, ATextBecomesARightToLeftTextWithItsSettingsAtOnce) {
    engine::GameObject* title = Build(R"({"name": "Title", "components": [
        {"type": "Text", "text": "مرحبا", "fontSize": 48, "alignment": "Right", "color": [1, 0.5, 0.25, 0.75],
         "lineSpacing": 1.4, "wrap": false, "raycastTarget": false, "sprites": ["Coin"]},
        {"type": "RtlTextMigrator"}]})");
    // An object with an image and no text, for the case where the migrator has nothing to take
    // over.
    engine::GameObject* badge =
        Build(R"({"name": "Badge", "components": [{"type": "Image"}, {"type": "RtlTextMigrator"}]})");
    Frame();
    // Migration destroys the old text, so the expected settings are kept in a separate text with
    // the same values as the data above.
    Text before;
    before.SetText("مرحبا");
    before.fontSize = 48;
    before.alignment = engine::ui::TextAlignment::Right;
    before.color = engine::Color(1, 0.5f, 0.25f, 0.75f);
    before.lineSpacing = 1.4f;
    before.wrap = false;
    before.raycastTarget = false;
    before.sprites = {"Coin"};

    EXPECT_FALSE(badge->GetComponent<RtlTextMigrator>()->TryMigrate());
    EXPECT_NE(badge->GetComponent<RtlTextMigrator>(), nullptr);  // left alone
    EXPECT_EQ(badge->GetComponent<Text>(), nullptr);

    // The reference turns empty once its component is destroyed, so it shows that the old text
    // goes at once and not at the end of the frame.
    const engine::Ref<Text> old(title->GetComponent<Text>());
    ASSERT_TRUE(title->GetComponent<RtlTextMigrator>()->TryMigrate());
    // Within the same frame: one text, the right-to-left one, and no migrator.
    EXPECT_FALSE(old);
    EXPECT_EQ(title->GetComponent<RtlTextMigrator>(), nullptr);
    // A right-to-left text is also a Text, so this counts both kinds, and one means that the old
    // text did not stay beside the new one.
    ASSERT_EQ(title->GetComponents<Text>().size(), 1u);
    const auto* rtl = dynamic_cast<RtlText*>(title->GetComponent<Text>());
    ASSERT_NE(rtl, nullptr);
    ExpectSameSettings(*rtl, before);
    // Two more frames show that nothing put off until later adds or removes a text.
    Frame(2);
    EXPECT_EQ(title->GetComponents<Text>().size(), 1u);
    EXPECT_EQ(RtlTextMigrator::SetupForTarget(nullptr, title->GetComponent<Text>()), nullptr);
}

TEST_F(RtlTextMigratorTest, TheToolMakesTheSameChangeToTheSampleOnceAndRefusesNamesOutsideTheContent) {
    const auto original = engine::Resources::Locate(kSample, ".json");
    ASSERT_TRUE(original);
    // The sample as the game ships it, migrated in a running scene.
    engine::GameObject* live = scene->Instantiate(engine::Prefab(kSample));
    ASSERT_NE(live, nullptr);
    Frame();
    // The list is gathered once before the loop, since every migration that succeeds takes its
    // migrator off the object.
    for (auto* tool : live->GetComponentsInChildren<RtlTextMigrator>(true)) tool->TryMigrate();

    // The tool on a copy of it, in a content folder of the test's own.
    const auto content = folder / "content";
    std::filesystem::create_directories(content / "_Prefabs/Samples");
    const auto file = content / "_Prefabs/Samples/RtlTextSample.json";
    // The tool rewrites the file it is given, so it works on a copy and the shipped sample stays
    // as it is.
    std::filesystem::copy_file(*original, file);
    ::setenv("STOREGAME_CONTENT", content.c_str(), 1);
    // The runner is a process of its own and inherits the variable set above, which leads it to
    // the copy.
    const auto first = testing_support::RunGame("--migrate-rtl " + std::string(kSample));
    // Read between the two runs, so that the second one can be shown to leave the file alone.
    const auto migrated = engine::ReadFileText(file);
    const auto second = testing_support::RunGame("--migrate-rtl " + std::string(kSample));
    // This path leaves the content folder and comes back to the same file. The file exists, so it
    // is the form of the name that is refused.
    const auto outside = testing_support::RunGame("--migrate-rtl ../content/_Prefabs/Samples/RtlTextSample");
    ::unsetenv("STOREGAME_CONTENT");

    EXPECT_EQ(first.first, 0) << first.second;
    EXPECT_NE(first.second.find("migrated RtlTextSample/Title\n"), std::string::npos) << first.second;
    EXPECT_NE(first.second.find("migrated RtlTextSample/Panel/Price\n"), std::string::npos);
    EXPECT_NE(first.second.find("left alone RtlTextSample/Panel/Badge: it has no text"), std::string::npos);
    EXPECT_EQ(second.first, 0);
    EXPECT_NE(second.second.find("nothing to migrate"), std::string::npos) << second.second;
    EXPECT_EQ(engine::ReadFileText(file), migrated);  // the second run wrote nothing
    EXPECT_EQ(outside.first, 1) << outside.second;

    // The migrated file builds what the live migration left.
    engine::Resources::SetRoot(content);
    engine::GameObject* built = scene->Instantiate(engine::Prefab(kSample));
    ASSERT_NE(built, nullptr);
    for (const char* path : {"Title", "Panel/Price", "Panel/Note"}) {
        const engine::GameObject* a = live->transform()->Find(path)->gameObject();
        const engine::GameObject* b = built->transform()->Find(path)->gameObject();
        ASSERT_EQ(b->GetComponents<Text>().size(), 1u) << path;
        // Compares the two ways of migrating with each other, not with a fixed answer, so a text
        // that stays plain passes as long as it does so in both.
        EXPECT_EQ(dynamic_cast<const RtlText*>(a->GetComponent<Text>()) != nullptr,
                  dynamic_cast<const RtlText*>(b->GetComponent<Text>()) != nullptr)
            << path;
        ExpectSameSettings(*a->GetComponent<Text>(), *b->GetComponent<Text>());
        EXPECT_EQ(b->GetComponent<RtlTextMigrator>(), nullptr) << path;
    }
    // Two plain titles would also agree in the loop, so the title is checked on its own.
    EXPECT_NE(dynamic_cast<const RtlText*>(built->transform()->Find("Title")->gameObject()->GetComponent<Text>()),
              nullptr);
    // The badge has no text, so the tool leaves its migrator in the file, as the live migration
    // does.
    EXPECT_NE(built->transform()->Find("Panel/Badge")->gameObject()->GetComponent<RtlTextMigrator>(), nullptr);
}

}  // namespace
