// Building object trees from content. An object is written as
//   { "name": "Box", "tag": "Untagged", "layer": 6 | "interactable", "active": true,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//     "template": "_Prefabs/Box",
//     "components": [ { "type": "BoxCollider", "enabled": true, "size": [1, 1, 1] } ],
//     (a component whose own fields include one named "type" or "enabled" puts its fields
//     under "fields": { "type": "Image", "fields": { "type": "Filled" } })
//     "children": [ ... ] }
// An object with a "template" starts as a copy of that template; its own keys replace
// the template's, its components merge into the template's components of the same type
// (in order) or are added, and its children are added. A scene is
//   { "layers": { "6": "interactable" }, "objects": [ ... ] }.
#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {
constexpr int kMaxTemplateDepth = 16;

nlohmann::json Expand(const nlohmann::json& j, int depth) {
    if (!j.contains("template")) return j;
    const std::string name = j["template"].get<std::string>();
    const nlohmann::json* base = depth < kMaxTemplateDepth ? Resources::LoadJson(name) : nullptr;
    if (!base) {
        Log::Error("object template {} not found", name);
        nlohmann::json copy = j;
        copy.erase("template");
        return copy;
    }
    nlohmann::json out = Expand(*base, depth + 1);
    for (auto& [key, value] : j.items()) {
        if (key == "template" || key == "components" || key == "children") continue;
        out[key] = value;
    }
    if (j.contains("components")) {
        auto& comps = out["components"];
        if (!comps.is_array()) comps = nlohmann::json::array();
        std::vector<bool> used(comps.size(), false);
        for (const auto& oc : j["components"]) {
            const auto type = oc.value("type", std::string());
            bool merged = false;
            for (size_t i = 0; i < comps.size(); ++i) {
                if (used[i] || comps[i].value("type", std::string()) != type) continue;
                for (auto& [k, v] : oc.items()) comps[i][k] = v;
                used[i] = true;
                merged = true;
                break;
            }
            if (!merged) comps.push_back(oc);
        }
    }
    if (j.contains("children")) {
        auto& ch = out["children"];
        if (!ch.is_array()) ch = nlohmann::json::array();
        for (const auto& c : j["children"]) ch.push_back(c);
    }
    return out;
}

int ReadLayer(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string()) {
        const int l = Layers::NameToLayer(v.get<std::string>());
        if (l < 0) Log::Warning("unknown layer {}", v.get<std::string>());
        return l < 0 ? 0 : l;
    }
    return 0;
}
}  // namespace

GameObject* Scene::BuildObject(const nlohmann::json& raw, Transform* parent, FieldContext& ctx, int depth) {
    const nlohmann::json j = Expand(raw, 0);
    GameObject* go = CreateGameObject(j.value("name", std::string("GameObject")), parent);
    if (depth == 0 && !ctx.SceneLevel()) ctx.SetRoot(go);
    if (j.contains("tag")) go->SetTag(j["tag"].get<std::string>());
    if (j.contains("layer")) go->SetLayer(ReadLayer(j["layer"]));
    Transform* t = go->transform();
    try {
        if (j.contains("position")) t->SetLocalPosition(j["position"].get<Vec3>());
        if (j.contains("rotation")) t->SetLocalEulerAngles(j["rotation"].get<Vec3>());
        if (j.contains("scale")) t->SetLocalScale(j["scale"].get<Vec3>());
    } catch (const std::exception& e) {
        Log::Error("object {}: bad transform: {}", go->name(), e.what());
    }
    if (j.contains("active")) go->activeSelf_ = j["active"].get<bool>();
    if (j.contains("persistent") && j["persistent"].get<bool>()) go->DontDestroyOnLoad();

    if (auto it = j.find("components"); it != j.end() && it->is_array()) {
        for (const auto& cj : *it) {
            const std::string type = cj.value("type", std::string());
            Component* c = go->AddComponentByName(type);
            if (!c) continue;
            if (cj.contains("enabled")) c->enabled_ = cj["enabled"].get<bool>();
            const auto fields = cj.find("fields");
            Fields f(fields != cj.end() && fields->is_object() ? *fields : cj, &ctx, go->name() + "." + type);
            c->Configure(f);
        }
    }
    if (auto it = j.find("children"); it != j.end() && it->is_array())
        for (const auto& cj : *it) BuildObject(cj, t, ctx, depth + 1);
    return go;
}

GameObject* Scene::InstantiateJson(const nlohmann::json& object, Transform* parent) {
    FieldContext ctx(this, nullptr);
    BeginBuild();
    GameObject* go = BuildObject(object, parent, ctx, 0);
    ctx.ResolveAll();
    EndBuild();
    return go;
}

GameObject* Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    const nlohmann::json* data = prefab.data();
    if (!data) {
        Log::Error("object template {} not found", prefab.name());
        return nullptr;
    }
    return InstantiateJson(*data, parent);
}

GameObject* Scene::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    const nlohmann::json* data = prefab.data();
    if (!data) {
        Log::Error("object template {} not found", prefab.name());
        return nullptr;
    }
    // Placed before any Awake runs, as if built there.
    FieldContext ctx(this, nullptr);
    BeginBuild();
    GameObject* go = BuildObject(*data, parent, ctx, 0);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    ctx.ResolveAll();
    EndBuild();
    return go;
}

void Scene::Load(const nlohmann::json& scene) {
    // Everything not marked to survive goes first.
    auto roots = roots_;
    for (GameObject* g : roots)
        if (!g->persistent_) Destroy(g);
    FlushDestroyed();

    if (auto it = scene.find("layers"); it != scene.end() && it->is_object())
        for (auto& [k, v] : it->items()) Layers::SetName(std::stoi(k), v.get<std::string>());

    // Paths in a scene all start at the scene's roots, so objects may refer to later ones.
    FieldContext ctx(this, nullptr, true);
    BeginBuild();
    if (auto it = scene.find("objects"); it != scene.end() && it->is_array())
        for (const auto& oj : *it) BuildObject(oj, nullptr, ctx, 0);
    ctx.ResolveAll();
    EndBuild();
}

bool Scene::LoadFromResource(std::string_view name) {
    const nlohmann::json* j = Resources::LoadJson(name);
    if (!j) {
        Log::Error("scene {} not found", name);
        return false;
    }
    Load(*j);
    return true;
}

// ---- references ---------------------------------------------------------------------------

void FieldContext::ResolveAll() {
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : work) fn();
}

GameObject* FieldContext::FindObject(const nlohmann::json& ref) const {
    std::string path;
    if (ref.is_string()) path = ref.get<std::string>();
    else if (ref.is_object()) path = ref.value("object", std::string());
    else return nullptr;
    if (path.empty() || path == ".") return root_;
    if (path.front() != '/' && !root_) path = std::string("/").append(path);
    if (path.front() == '/') {
        path.erase(0, 1);
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (GameObject* r : scene_->roots()) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }
    if (!root_) return nullptr;
    Transform* t = root_->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Component* FieldContext::FindComponent(const nlohmann::json& ref,
                                       const std::function<Component*(GameObject*)>& byType) const {
    GameObject* go = FindObject(ref);
    if (!go) return nullptr;
    if (ref.is_object() && ref.contains("component"))
        return go->GetComponentByName(ref["component"].get<std::string>());
    return byType(go);
}

}  // namespace engine
