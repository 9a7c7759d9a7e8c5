#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

using namespace engine;

namespace {
class TemplateProbe : public Component {
    ENGINE_COMPONENT(TemplateProbe)
public:
    std::string label;
    Ref<GameObject> target;
    bool targetSeenInAwake = false;
    void Configure(Fields& f) override { f("label", label)("target", target); }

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
