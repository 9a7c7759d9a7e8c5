#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

using namespace engine;

namespace {
class TemplateProbe : public Component {
    ENGINE_COMPONENT(TemplateProbe)
public:
    std::string label;
    Ref<GameObject> target;
    Ref<GameObject> other;
    bool targetSeenInAwake = false;
    void Configure(Fields& f) override { f("label", label)("target", target)("other", other); }

protected:
    void Awake() override { targetSeenInAwake = static_cast<bool>(target); }
};
}  // namespace
ENGINE_REGISTER_COMPONENT(TemplateProbe)

TEST(Templates, InstancesCopyTheTemplateAndTakeOverrides) {
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(std::string(STOREGAME_TEST_DIR) + "/fixtures");
    Scene scene;
    GameObject* parent = scene.CreateGameObject("Shelf");
    GameObject* a = scene.Instantiate(Prefab("_Prefabs/Crate"), parent->transform());
    GameObject* b = scene.Instantiate(Prefab("_Prefabs/Crate"), Vec3{2, 0, 0}, Quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->layer(), 6);
    auto* pa = a->GetComponent<TemplateProbe>();
    // References inside a template point into the copy, before any Awake runs.
    EXPECT_TRUE(pa->targetSeenInAwake);
    EXPECT_EQ(pa->target.get(), a->transform()->Find("Lid")->gameObject());
    EXPECT_NE(pa->target.get(), b->GetComponent<TemplateProbe>()->target.get());
    EXPECT_FLOAT_EQ(b->transform()->position().x, 2.f);

    // An object of a scene built on a template: its keys and component fields win.
    GameObject* c = scene.InstantiateJson(nlohmann::json::parse(R"({"template": "_Prefabs/Crate", "name": "Big",
        "components": [{"type": "TemplateProbe", "label": "big"}], "children": [{"name": "Sticker"}]})"));
    EXPECT_EQ(c->name(), "Big");
    EXPECT_EQ(c->GetComponents<TemplateProbe>().size(), 1u);
    EXPECT_EQ(c->GetComponent<TemplateProbe>()->label, "big");
    EXPECT_EQ(c->transform()->childCount(), 2);
    EXPECT_EQ(scene.Instantiate(Prefab("_Prefabs/Missing")), nullptr);

    // Fields may sit under "fields", so a field may itself be named "type".
    GameObject* d = scene.InstantiateJson(nlohmann::json::parse(
        R"({"name": "D", "components": [{"type": "TemplateProbe", "fields": {"label": "nested"}}]})"));
    EXPECT_EQ(d->GetComponent<TemplateProbe>()->label, "nested");
    Resources::SetRoot(oldRoot);
}

// A template's relative paths start at its own copy wherever that copy stands: in a scene,
// or nested in another template. What the placing text sets over them speaks in that
// text's terms: the scene's roots, or the enclosing template's root.
TEST(Templates, RelativeReferencesStartAtTheTemplateTheyAreWrittenIn) {
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(std::string(STOREGAME_TEST_DIR) + "/fixtures");
    Scene scene;
    scene.Load(nlohmann::json::parse(R"({"objects": [
      {"name": "Marker"},
      {"name": "Store", "children": [
        {"name": "P1", "template": "_Prefabs/Pallet"},
        {"name": "P2", "template": "_Prefabs/Pallet", "position": [3, 0, 0]},
        {"name": "C", "template": "_Prefabs/Crate",
         "components": [{"type": "TemplateProbe", "other": "Marker"}], "children": [{"name": "Lid"}]}]}]})"));
    const auto probe = [&scene](const char* path) { return scene.Find(path)->GetComponent<TemplateProbe>(); };
    const auto at = [&scene](const char* path) { return scene.Find(path); };
    for (const std::string p : {"Store/P1", "Store/P2"}) {
        EXPECT_EQ(probe(p.c_str())->target.get(), at((p + "/Top/Lid").c_str())) << p;
        EXPECT_EQ(probe((p + "/Top").c_str())->target.get(), at((p + "/Top/Lid").c_str())) << p;
        EXPECT_EQ(probe((p + "/Bottom").c_str())->target.get(), at((p + "/Bottom/Lid").c_str())) << p;
        // Set by the pallet over its crate: from the pallet's root.
        EXPECT_EQ(probe((p + "/Top").c_str())->other.get(), at((p + "/Bottom").c_str())) << p;
    }
    // Set by the scene: from the scene's roots; the template's own field still finds its lid
    // (the first one, the template's), not the one the scene added.
    EXPECT_EQ(probe("Store/C")->other.get(), at("Marker"));
    EXPECT_EQ(probe("Store/C")->target.get(), at("Store/C")->transform()->GetChild(0)->gameObject());

    // Copied by code, the pallet's paths start at the copy just the same.
    GameObject* copy = scene.Instantiate(Prefab("_Prefabs/Pallet"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<TemplateProbe>()->target.get(), copy->transform()->Find("Top/Lid")->gameObject());
    EXPECT_EQ(copy->transform()->Find("Top")->gameObject()->GetComponent<TemplateProbe>()->other.get(),
              copy->transform()->Find("Bottom")->gameObject());
    Resources::SetRoot(oldRoot);
}

// A key nothing reads is a misspelling or a field another component has: it is reported
// once, naming the content file that wrote it, the object and the component.
TEST(Templates, AKeyNothingReadsIsReportedOnceWithTheFileThatWroteIt) {
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(std::string(STOREGAME_TEST_DIR) + "/fixtures");
    LogCapture log;
    Scene scene;
    scene.Load(nlohmann::json::parse(R"({"objets": [], "objects": [
      {"name": "Rack", "template": "_Prefabs/Rack", "colour": "red",
       "components": [{"type": "TemplateProbe", "lable": "scene", "label": "fine"}]}]})"),
               "Scenes/Shop");
    scene.Instantiate(Prefab("_Prefabs/Rack"));
    scene.Instantiate(Prefab("_Prefabs/Crate"));
    std::vector<std::string> reports;
    for (const auto& line : log.Lines())
        if (line.text.find("nothing reads") != std::string::npos) reports.push_back(line.text);
    const auto is = [](const char* file, const char* where, const char* key) {
        return std::string("content ") + file + ": " + where + ": nothing reads the key \"" + key + "\"";
    };
    EXPECT_THAT(reports,
                testing::UnorderedElementsAre("content Scenes/Shop.json: nothing reads the scene's key \"objets\"",
                                              is("Scenes/Shop.json", "object Rack", "colour"),
                                              is("Scenes/Shop.json", "object Rack, component TemplateProbe", "lable"),
                                              is("_Prefabs/Rack.json", "object Box, component TemplateProbe", "targte"),
                                              is("_Prefabs/Label.json", "object Tag, component TemplateProbe", "lable"),
                                              is("_Prefabs/Label.json", "object Tag", "postion")));
    // What was read still took effect.
    EXPECT_EQ(scene.Find("Rack")->GetComponent<TemplateProbe>()->label, "fine");
    Resources::SetRoot(oldRoot);
}
