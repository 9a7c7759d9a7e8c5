#pragma once
// The configurable fields of a component, as the scene or template content sets them.
// A component reads them all in its Configure:
//   void Configure(engine::Fields& f) override { f("speed", speed)("target", target); }
// A missing field keeps the member's default; a key that no Configure asks for (by reading
// it or asking Has) is reported by the loader, so a misspelt key does not go unseen.
// References to other objects ("Ref<T>")
// are written as a path ("Panel/Button" from the root of the template the field is written
// in, "/Root/Child" from the scene's roots; in a scene's own text both start at the roots)
// or {"object": path, "component": "TypeName"} and are resolved once the whole tree
// exists, before any Awake.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {

class Component;
class GameObject;
class Scene;
struct ObjectOrigin;

// Resolves the references of one instantiated tree.
class FieldContext {
public:
    FieldContext(Scene* scene, GameObject* root, bool sceneLevel = false)
        : scene_(scene), root_(root), sceneLevel_(sceneLevel) {}
    bool SceneLevel() const { return sceneLevel_; }
    // Where relative paths of the text being built start; none: at the scene's roots.
    GameObject* Root() const { return root_; }
    void SetRoot(GameObject* root) { root_ = root; }
    // The content file (resource name) the tree is built from; empty for a tree made in code.
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Where the object being built was written, for reports (see SceneLoader.cpp).
    const ObjectOrigin* Origin() const { return origin_; }
    void SetOrigin(const ObjectOrigin* origin) { origin_ = origin; }
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void ResolveAll();

    GameObject* FindObject(const nlohmann::json& ref, GameObject* root) const;
    Component* FindComponent(const nlohmann::json& ref, GameObject* root,
                             const std::function<Component*(GameObject*)>& byType) const;

private:
    Scene* scene_;
    GameObject* root_;
    bool sceneLevel_;
    std::string text_;
    const ObjectOrigin* origin_ = nullptr;
    std::vector<std::function<void()>> deferred_;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using type = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using type = T;
};

// Where the relative paths of one component's fields start. A component of a template
// copy holds fields of two texts: the template's (from `own`, the copy's root) and those
// the placing text set over them (`outerKeys`, or all of them, from `outer`).
struct FieldRoots {
    GameObject* own = nullptr;
    GameObject* outer = nullptr;
    std::vector<std::string> outerKeys;
    bool allOuter = true;

    GameObject* For(std::string_view key) const {
        if (allOuter) return outer;
        for (const std::string& k : outerKeys)
            if (k == key) return outer;
        return own;
    }
};

class Fields {
public:
    Fields(const nlohmann::json& values, FieldContext* ctx, std::string owner, FieldRoots roots)
        : values_(values), ctx_(ctx), owner_(std::move(owner)), roots_(std::move(roots)) {}

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        auto it = values_.find(std::string(name));
        if (it == values_.end()) return *this;
        read_.push_back(&it.key());
        Read(name, *it, value);
        return *this;
    }

    // Whether the content sets the field; asking counts as reading it (a component that
    // reads a field through Raw() asks Has first).
    bool Has(std::string_view name) const {
        auto it = values_.find(std::string(name));
        if (it == values_.end()) return false;
        read_.push_back(&it.key());
        return true;
    }
    const nlohmann::json& Raw() const { return values_; }

    // The keys of the content that nothing has asked for, but for those named in `loaderKeys`.
    std::vector<std::string> UnreadKeys(std::initializer_list<std::string_view> loaderKeys = {}) const {
        std::vector<std::string> out;
        if (!values_.is_object()) return out;
        for (auto it = values_.begin(); it != values_.end(); ++it) {
            const std::string& key = it.key();
            if (std::find(read_.begin(), read_.end(), &key) != read_.end()) continue;
            if (std::find(loaderKeys.begin(), loaderKeys.end(), key) != loaderKeys.end()) continue;
            out.push_back(key);
        }
        return out;
    }

private:
    template <class T>
    void Read(std::string_view name, const nlohmann::json& j, T& value);
    template <class T>
    void ReadRef(std::string_view name, const nlohmann::json& j, Ref<T>& value);

    const nlohmann::json& values_;
    FieldContext* ctx_;
    std::string owner_;
    FieldRoots roots_;
    // The keys asked for, as the addresses of the content's own key strings.
    mutable std::vector<const std::string*> read_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
void Fields::ReadRef(std::string_view name, const nlohmann::json& j, Ref<T>& value) {
    if (!ctx_ || j.is_null()) return;
    ctx_->Defer([this_ctx = ctx_, j, &value, owner = owner_, root = roots_.For(name)] {
        if constexpr (std::is_same_v<T, GameObject>) {
            value = this_ctx->FindObject(j, root);
        } else {
            Component* c =
                this_ctx->FindComponent(j, root, [](GameObject* go) -> Component* { return go->GetComponent<T>(); });
            value = dynamic_cast<T*>(c);
        }
        if (!value)
            Log::Warning("{}: reference {} not found", owner,
                         j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

template <class T>
void Fields::Read(std::string_view name, const nlohmann::json& j, T& value) {
    try {
        if constexpr (IsRef<T>::value) {
            ReadRef(name, j, value);
        } else if constexpr (IsVector<T>::value && IsRef<typename IsVector<T>::type>::value) {
            if (!j.is_array()) throw std::invalid_argument("expected a list of references");
            value.clear();
            value.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) ReadRef(name, j[i], value[i]);
        } else {
            value = j.get<T>();
        }
    } catch (const std::exception& e) { Log::Error("{}: field {} cannot be read: {}", owner_, name, e.what()); }
}

}  // namespace engine
