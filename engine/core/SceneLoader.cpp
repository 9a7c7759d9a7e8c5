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
// A relative reference starts where its text was written: in a template at that
// template's root (wherever the copy stands, and however deep it is nested in another
// template), in a scene at the scene's roots. So what a template says about its own
// objects holds in every copy, and what the scene or an enclosing template adds to a
// copy speaks in its own terms.
// A key that nothing reads (a misspelt field, a field of another component) is reported
// once, with the content file that wrote it, the object and the component.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {
constexpr int kMaxTemplateDepth = 16;

// Content is edited by hand: a value of the wrong kind is reported with the object and the
// field it belongs to and then left out, never allowed to end the program.
std::string Shown(const nlohmann::json& j) {
    std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

const char* KindName(const nlohmann::json& j) { return j.type_name(); }

// The value of `key` when it has the kind T; otherwise an error naming the object and
// the field, and nothing.
template <class T>
bool ReadField(const nlohmann::json& j, const char* key, T& out, std::string_view object) {
    const auto it = j.find(key);
    if (it == j.end()) return false;
    bool ok = false;
    if constexpr (std::is_same_v<T, std::string>) ok = it->is_string();
    else if constexpr (std::is_same_v<T, bool>) ok = it->is_boolean();
    if (!ok) {
        Log::Error("object {}: field {} must be a {}, not {} {}", object, key,
                   std::is_same_v<T, bool> ? "true or false" : "text", KindName(*it), Shown(*it));
        return false;
    }
    out = it->get<T>();
    return true;
}

// The name an object is reported by before it is built.
std::string NameOf(const nlohmann::json& j) {
    std::string name = "GameObject";
    if (j.is_object()) {
        const auto it = j.find("name");
        if (it != j.end() && it->is_string()) name = it->get<std::string>();
    }
    return name;
}

// Which parts of an expanded object came from its template rather than from the text
// that placed the copy: the template's components (less the fields the copy sets) and
// its first children.
struct Origin {
    bool fromTemplate = false;
    size_t templateChildren = 0;
    struct Component {
        bool allOuter = true;
        std::vector<std::string> outerKeys;
    };
    std::vector<Component> components;
};

std::string TypeOf(const nlohmann::json& c) {
    const auto it = c.is_object() ? c.find("type") : c.end();
    return it != c.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Where each component a placing text lists goes in the copy of its template: merged into
// the first template component of its type not taken yet, or added after all of them.
std::vector<size_t> MergeSlots(const nlohmann::json& templateComponents, const nlohmann::json& placed) {
    std::vector<size_t> slots;
    const size_t count = templateComponents.is_array() ? templateComponents.size() : 0;
    std::vector<bool> used(count, false);
    size_t next = count;
    for (const auto& oc : placed) {
        size_t slot = next;
        if (oc.is_object()) {
            const auto type = TypeOf(oc);
            for (size_t i = 0; i < count; ++i) {
                if (used[i] || !templateComponents[i].is_object() || TypeOf(templateComponents[i]) != type) continue;
                used[i] = true;
                slot = i;
                break;
            }
        }
        if (slot == next) ++next;
        slots.push_back(slot);
    }
    return slots;
}

nlohmann::json Expand(const nlohmann::json& j, int depth, Origin* origin = nullptr) {
    if (!j.is_object() || !j.contains("template")) return j;
    std::string name;
    const nlohmann::json* base = nullptr;
    if (!ReadField(j, "template", name, NameOf(j))) {
        // reported; built without the template
    } else if (depth >= kMaxTemplateDepth) {
        Log::Error("object {}: templates nest deeper than {} (does {} use itself?)", NameOf(j), kMaxTemplateDepth,
                   name);
    } else if (!(base = Resources::LoadJson(name))) {
        Log::Error("object template {} not found", name);
    } else if (!base->is_object()) {
        Log::Error("object template {} is not an object", name);
        base = nullptr;
    }
    if (!base) {
        nlohmann::json copy = j;
        copy.erase("template");
        return copy;
    }
    nlohmann::json out = Expand(*base, depth + 1);
    if (origin) {
        origin->fromTemplate = true;
        const auto comps = out.find("components");
        origin->components.assign(comps != out.end() && comps->is_array() ? comps->size() : 0, {false, {}});
        const auto ch = out.find("children");
        origin->templateChildren = ch != out.end() && ch->is_array() ? ch->size() : 0;
    }
    for (auto& [key, value] : j.items()) {
        if (key == "template" || key == "components" || key == "children") continue;
        out[key] = value;
    }
    if (j.contains("components") && j["components"].is_array()) {
        auto& comps = out["components"];
        if (!comps.is_array()) comps = nlohmann::json::array();
        const auto& placed = j["components"];
        const std::vector<size_t> slots = MergeSlots(comps, placed);
        for (size_t n = 0; n < placed.size(); ++n) {
            const auto& oc = placed[n];
            const size_t i = slots[n];
            if (i >= comps.size()) {
                comps.push_back(oc);  // one that is not an object is reported when built
                if (origin) origin->components.push_back({});
                continue;
            }
            for (auto& [k, v] : oc.items()) {
                comps[i][k] = v;
                if (origin && i < origin->components.size()) origin->components[i].outerKeys.push_back(k);
            }
        }
    }
    if (j.contains("children") && j["children"].is_array()) {
        auto& ch = out["children"];
        if (!ch.is_array()) ch = nlohmann::json::array();
        for (const auto& c : j["children"]) ch.push_back(c);
    }
    return out;
}

int ReadLayer(const nlohmann::json& v, std::string_view object) {
    if (v.is_number_integer()) {
        const auto l = v.get<int64_t>();
        if (l >= 0 && l < Layers::Count) return static_cast<int>(l);
    } else if (v.is_string()) {
        const int l = Layers::NameToLayer(v.get<std::string>());
        if (l < 0) Log::Warning("object {}: unknown layer {}", object, v.get<std::string>());
        return l < 0 ? 0 : l;
    }
    Log::Error("object {}: field layer must be a layer number 0 to {} or a layer name, not {}", object,
               Layers::Count - 1, Shown(v));
    return 0;
}

// ---- which text wrote a key ----------------------------------------------------------------
// Asked only for a key that nothing read, so it may expand templates again.

// The keys of an object that the loader reads itself.
constexpr std::string_view kObjectKeys[] = {"name",   "tag",        "layer",    "position",   "rotation", "scale",
                                            "active", "persistent", "template", "components", "children"};

// The template an object copies, when it names one that exists.
const nlohmann::json* TemplateOf(const nlohmann::json& j, std::string& name, int depth) {
    const auto it = j.is_object() ? j.find("template") : j.end();
    if (it == j.end() || !it->is_string() || depth >= kMaxTemplateDepth) return nullptr;
    name = it->get<std::string>();
    const nlohmann::json* base = Resources::LoadJson(name);
    return base && base->is_object() ? base : nullptr;
}

size_t ListSize(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_array() ? it->size() : 0;
}

// The text that wrote child `index` of the copy of `j`, where `j` was written in `text`.
std::string ChildText(const nlohmann::json& j, const std::string& text, size_t index, int depth) {
    std::string name;
    const nlohmann::json* base = TemplateOf(j, name, depth);
    if (!base) return text;
    if (index < ListSize(Expand(*base, depth + 1), "children")) return ChildText(*base, name, index, depth + 1);
    return text;
}

// The text that wrote `key` of component `index` of the copy of `j`.
std::string ComponentKeyText(const nlohmann::json& j, const std::string& text, size_t index, const std::string& key,
                             int depth) {
    std::string name;
    const nlohmann::json* base = TemplateOf(j, name, depth);
    if (!base) return text;
    const nlohmann::json expanded = Expand(*base, depth + 1);
    const auto comps = expanded.find("components");
    const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json& templateComponents = comps != expanded.end() && comps->is_array() ? *comps : none;
    const auto placed = j.find("components");
    if (placed != j.end() && placed->is_array()) {
        const std::vector<size_t> slots = MergeSlots(templateComponents, *placed);
        for (size_t n = 0; n < slots.size(); ++n)
            if (slots[n] == index && ((*placed)[n].is_object() && (*placed)[n].contains(key))) return text;
    }
    if (index < templateComponents.size()) return ComponentKeyText(*base, name, index, key, depth + 1);
    return text;
}

// The text that wrote an object's own `key`.
std::string ObjectKeyText(const nlohmann::json& j, const std::string& text, const std::string& key, int depth) {
    if (j.contains(key)) return text;
    std::string name;
    const nlohmann::json* base = TemplateOf(j, name, depth);
    return base ? ObjectKeyText(*base, name, key, depth + 1) : text;
}

// Each report once a run: a template copied a hundred times says it once.
void WarnOnce(std::string message) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> said;
    {
        const std::lock_guard lock(mutex);
        if (!said.insert(message).second) return;
    }
    Log::Warning(message);
}

std::string FileName(const std::string& text) { return text.empty() ? "(made in code)" : text + ".json"; }
}  // namespace

// Where the object being built was written: by the text of the whole build (a scene, a
// template copied from code) or as child `index` of the object `parent` was built from.
struct ObjectOrigin {
    const nlohmann::json* raw = nullptr;  // as written, before its template is applied
    const ObjectOrigin* parent = nullptr;
    size_t index = 0;

    std::string Text(const std::string& buildText) const {
        return parent ? ChildText(*parent->raw, parent->Text(buildText), index, 0) : buildText;
    }
};

GameObject* Scene::BuildObject(const nlohmann::json& raw, Transform* parent, FieldContext& ctx, int depth) {
    if (!raw.is_object()) {
        Log::Error("an object under {} is not an object: {}", parent ? parent->gameObject()->name() : "the scene",
                   Shown(raw));
        return nullptr;
    }
    Origin origin;
    const nlohmann::json j = Expand(raw, 0, &origin);
    const std::string name = NameOf(j);
    const ObjectOrigin* const given = ctx.Origin();
    const ObjectOrigin top{&raw, nullptr, 0};
    const ObjectOrigin& self = given ? *given : top;
    if (j.contains("name") && !j["name"].is_string())
        Log::Error("object {}: field name must be a text, not {}", name, Shown(j["name"]));
    GameObject* go = CreateGameObject(name, parent);
    if (depth == 0 && !ctx.SceneLevel()) ctx.SetRoot(go);
    // Where the text that placed this object resolves its paths, and where its template's do.
    GameObject* const outer = ctx.Root();
    GameObject* const own = origin.fromTemplate ? go : outer;
    if (std::string tag; ReadField(j, "tag", tag, name)) go->SetTag(tag);
    if (j.contains("layer")) go->SetLayer(ReadLayer(j["layer"], name));
    Transform* t = go->transform();
    try {
        if (j.contains("position")) t->SetLocalPosition(j["position"].get<Vec3>());
        if (j.contains("rotation")) t->SetLocalEulerAngles(j["rotation"].get<Vec3>());
        if (j.contains("scale")) t->SetLocalScale(j["scale"].get<Vec3>());
    } catch (const std::exception& e) { Log::Error("object {}: bad transform: {}", go->name(), e.what()); }
    if (bool active = true; ReadField(j, "active", active, name)) go->activeSelf_ = active;
    if (bool persistent = false; ReadField(j, "persistent", persistent, name) && persistent) go->DontDestroyOnLoad();
    for (const auto& [key, value] : j.items())
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
            WarnOnce(fmt::format("content {}: object {}: nothing reads the key \"{}\"",
                                 FileName(ObjectKeyText(*self.raw, self.Text(ctx.Text()), key, 0)), name, key));

    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) Log::Error("object {}: field components must be a list, not {}", name, Shown(*it));
        const nlohmann::json& list = it->is_array() ? *it : nlohmann::json::array();
        for (size_t index = 0; index < list.size(); ++index) {
            const nlohmann::json& cj = list[index];
            if (!cj.is_object()) {
                Log::Error("object {}: a component is not an object: {}", name, Shown(cj));
                continue;
            }
            std::string type;
            if (!ReadField(cj, "type", type, name)) {
                if (!cj.contains("type")) Log::Error("object {}: a component has no type", name);
                continue;
            }
            Component* c = go->AddComponentByName(type);
            if (!c) continue;
            const std::string owner = name + "." + type;
            if (bool enabled = true; ReadField(cj, "enabled", enabled, owner)) c->enabled_ = enabled;
            const auto fields = cj.find("fields");
            const bool nested = fields != cj.end() && fields->is_object();
            FieldRoots roots{own, outer, {}, true};
            if (origin.fromTemplate && index < origin.components.size()) {
                const Origin::Component& from = origin.components[index];
                roots.allOuter = from.allOuter;
                roots.outerKeys = from.outerKeys;
                // Fields kept under "fields" come whole from whichever text wrote that key.
                if (nested && std::find(from.outerKeys.begin(), from.outerKeys.end(), "fields") != from.outerKeys.end())
                    roots.allOuter = true;
            } else if (!origin.fromTemplate) {
                roots.own = outer;
            }
            Fields f(nested ? *fields : cj, &ctx, owner, std::move(roots));
            try {
                c->Configure(f);
            } catch (const std::exception& e) {
                // A component's own reading of its fields: what it set before the error stays.
                Log::Error("object {}: component {} cannot read its fields: {}", name, type, e.what());
                continue;
            }
            const auto unread = [&](const std::string& key, const std::string& writtenAs) {
                WarnOnce(fmt::format("content {}: object {}, component {}: nothing reads the key \"{}\"",
                                     FileName(ComponentKeyText(*self.raw, self.Text(ctx.Text()), index, writtenAs, 0)),
                                     name, type, key));
            };
            if (nested) {
                for (const std::string& key : f.UnreadKeys()) unread(key, "fields");
                for (const auto& [key, value] : cj.items())
                    if (key != "type" && key != "enabled" && key != "fields") unread(key, key);
            } else {
                for (const std::string& key : f.UnreadKeys({"type", "enabled"})) unread(key, key);
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            Log::Error("object {}: field children must be a list, not {}", name, Shown(*it));
        } else {
            for (size_t index = 0; index < it->size(); ++index) {
                ctx.SetRoot(index < origin.templateChildren ? own : outer);
                const ObjectOrigin child{&(*it)[index], &self, index};
                ctx.SetOrigin(&child);
                BuildObject((*it)[index], t, ctx, depth + 1);
            }
            ctx.SetRoot(outer);
            ctx.SetOrigin(given);
        }
    }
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
    FieldContext ctx(this, nullptr);
    ctx.SetText(prefab.name());
    BeginBuild();
    GameObject* go = BuildObject(*data, parent, ctx, 0);
    ctx.ResolveAll();
    EndBuild();
    return go;
}

GameObject* Scene::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
    const nlohmann::json* data = prefab.data();
    if (!data) {
        Log::Error("object template {} not found", prefab.name());
        return nullptr;
    }
    // Placed before any Awake runs, as if built there.
    FieldContext ctx(this, nullptr);
    ctx.SetText(prefab.name());
    BeginBuild();
    GameObject* go = BuildObject(*data, parent, ctx, 0);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    ctx.ResolveAll();
    EndBuild();
    return go;
}

void Scene::Load(const nlohmann::json& scene, std::string_view text) {
    // Everything not marked to survive goes first.
    auto roots = roots_;
    for (GameObject* g : roots)
        if (!g->persistent_) Destroy(g);
    FlushDestroyed();

    if (!scene.is_object()) {
        Log::Error("a scene must be an object with a list of objects, not {}", Shown(scene));
        return;
    }
    if (auto it = scene.find("layers"); it != scene.end() && it->is_object()) {
        for (auto& [k, v] : it->items()) {
            int layer = -1;
            const auto r = std::from_chars(k.data(), k.data() + k.size(), layer);
            if (r.ec != std::errc() || r.ptr != k.data() + k.size() || layer < 0 || layer >= Layers::Count ||
                !v.is_string()) {
                Log::Error("scene layers: {} = {} is not a layer number 0 to {} with a name", k, Shown(v),
                           Layers::Count - 1);
                continue;
            }
            Layers::SetName(layer, v.get<std::string>());
        }
    }

    for (const auto& [key, value] : scene.items())
        if (key != "layers" && key != "objects")
            WarnOnce(fmt::format("content {}: nothing reads the scene's key \"{}\"", FileName(std::string(text)), key));

    // Paths in a scene all start at the scene's roots, so objects may refer to later ones.
    FieldContext ctx(this, nullptr, true);
    ctx.SetText(std::string(text));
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
    Load(*j, name);
    return true;
}

// ---- references ---------------------------------------------------------------------------

void FieldContext::ResolveAll() {
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : work) fn();
}

GameObject* FieldContext::FindObject(const nlohmann::json& ref, GameObject* root) const {
    std::string path;
    if (ref.is_string()) path = ref.get<std::string>();
    else if (ref.is_object() && ref.contains("object") && ref["object"].is_string())
        path = ref["object"].get<std::string>();
    else if (ref.is_object() && !ref.contains("object")) path.clear();
    else return nullptr;
    if (path.empty() || path == ".") return root;
    if (path.front() != '/' && !root) path = std::string("/").append(path);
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
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Component* FieldContext::FindComponent(const nlohmann::json& ref, GameObject* root,
                                       const std::function<Component*(GameObject*)>& byType) const {
    GameObject* go = FindObject(ref, root);
    if (!go) return nullptr;
    if (ref.is_object() && ref.contains("component"))
        return ref["component"].is_string() ? go->GetComponentByName(ref["component"].get<std::string>()) : nullptr;
    return byType(go);
}

}  // namespace engine
