#pragma once
// Stateless helpers shared by the whole game: vectors, child and component searches,
// layer masks, random picks and debug drawing.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/random/Random.h"

namespace game {

class MyExtensions {
public:
    using Vec3 = engine::Vec3;

    static bool StringHasValue(const std::string* text) { return text && !text->empty(); }
    static bool StringHasValue(std::string_view text) { return !text.empty(); }

    // Each component rounded to `precision` decimal places of its shortest decimal form
    // (7 significant digits), ties to the even digit: 0.25 -> 0.2, 0.35 -> 0.4.
    static Vec3 RoundToPlaces(const Vec3& v, int precision);
    static float RoundToPlaces(float v, int precision);

    static Vec3 AlignWithHeight(const Vec3& position, const Vec3& toAlign) {
        return {position.x, toAlign.y, position.z};
    }
    static Vec3 AlignWithHeight(const Vec3& position, const engine::Transform& toAlign) {
        return AlignWithHeight(position, toAlign.position());
    }
    static Vec3 AlignWithHeight(const engine::Transform& position, const Vec3& toAlign) {
        return AlignWithHeight(position.position(), toAlign);
    }
    static Vec3 AlignWithHeight(const engine::Transform& position, const engine::Transform& toAlign) {
        return AlignWithHeight(position.position(), toAlign.position());
    }

    // Distance on the ground plane; height is ignored.
    static float FlatDistance(const Vec3& one, const Vec3& two) {
        const float dx = one.x - two.x, dz = one.z - two.z;
        return std::sqrt(dx * dx + dz * dz);
    }

    // Degrees between two directions; 0 when either has no length.
    static float AngleBetween(const Vec3& a, const Vec3& b);

    // The renderer's colour with its alpha clamped; the renderer itself is not changed.
    template <class Renderer>
    static engine::Color ClampAlpha(const Renderer& renderer, float value, float min, float max) {
        engine::Color c = renderer.color();
        c.a = std::clamp(value, min, max);
        return c;
    }

    // For each type name in order, the first component of that type on the object or its
    // active descendants; the first type that finds one wins.
    static engine::Component* GetAnyComponentInChildren(const engine::GameObject* object,
                                                        std::initializer_list<std::string_view> typeNames);

    // The component on the target's line of ancestors, then in its siblings' subtrees,
    // then its parent's siblings' subtrees, and so on up to the root.
    template <class T>
    static T* GetComponentInParentChildren(engine::GameObject* target);

    static std::vector<engine::Transform*> GetChildren(const engine::Transform* t) {
        return std::vector<engine::Transform*>(t->children().begin(), t->children().end());
    }
    // Every descendant in post-order: each child's own descendants before the child.
    static std::vector<engine::Transform*> GetAllChildren(const engine::Transform* t);

    template <class T>
    static std::vector<T*> GetComponentsImplementing(const engine::GameObject* object, bool inChildrenAlso,
                                                     bool inParent) {
        if (inChildrenAlso) return object->GetComponentsInChildren<T>();
        if (inParent) return object->GetComponentsInParent<T>();
        return object->GetComponents<T>();
    }
    template <class T>
    static T* GetComponentImplementing(const engine::GameObject* object, bool inChildrenAlso) {
        auto all = GetComponentsImplementing<T>(object, inChildrenAlso, false);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<T*> FindChildrenComponentWithTag(const engine::GameObject* object, std::string_view tag) {
        std::vector<T*> out;
        for (T* c : object->GetComponentsInChildren<T>())
            if (c->gameObject()->tag() == tag) out.push_back(c);
        return out;
    }

    static engine::LayerMask ToMask(int layer) { return 1u << static_cast<unsigned>(((layer % 32) + 32) % 32); }
    static engine::LayerMask ToLayerMask(int bits) { return static_cast<engine::LayerMask>(bits); }
    static bool ContainsLayer(engine::LayerMask mask, int layerAsBits) {
        return (static_cast<engine::LayerMask>(layerAsBits) & mask) != 0;
    }
    static bool OnlyLayer(engine::LayerMask mask, int layerAsBits) {
        return static_cast<engine::LayerMask>(layerAsBits) == mask;
    }
    static bool NoLayer(engine::LayerMask mask, int layerAsBits) {
        return (static_cast<engine::LayerMask>(layerAsBits) & mask) == 0;
    }
    static bool AmongOtherLayers(engine::LayerMask mask, int layerAsBits) {
        return ContainsLayer(mask, layerAsBits) && !OnlyLayer(mask, layerAsBits);
    }
    static bool OtherLayersThan(engine::LayerMask mask, int layerAsBits) { return !OnlyLayer(mask, layerAsBits); }

    // The default value for an empty array.
    template <class T>
    static T PickUpRandom(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }
    // The same elements ordered by a key drawn from [0, 1] for each; drawn anew per call.
    template <class T>
    static std::vector<T> Randomized(const std::vector<T>& sequence) {
        std::vector<std::pair<float, size_t>> keys;
        keys.reserve(sequence.size());
        for (size_t i = 0; i < sequence.size(); ++i) keys.emplace_back(engine::Random::Value(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(sequence.size());
        for (const auto& k : keys) out.push_back(sequence[k.second]);
        return out;
    }
    template <class T, class P>
    static bool Exists(const std::vector<T>& array, P&& predicate) {
        return std::any_of(array.begin(), array.end(), std::forward<P>(predicate));
    }
    template <class T>
    static bool InBounds(const std::vector<T>* list, int index) {
        return list && !list->empty() && index >= 0 && index < static_cast<int>(list->size());
    }
    template <class T>
    static bool InBounds(const std::vector<T>& list, int index) {
        return InBounds(&list, index);
    }
    // Indices wrap in both directions: -1 is the last element, count the first. The
    // default value for an empty list.
    template <class T>
    static T IndexAtLooped(const std::vector<T>& list, int index) {
        if (list.empty()) return T{};
        const int count = static_cast<int>(list.size());
        const int i = index - count * static_cast<int>(std::floor(static_cast<double>(index) / count));
        return list[static_cast<size_t>(i)];
    }
    template <class T, class F>
    static void ForEach(const std::vector<T>& sequence, F&& action) {
        int i = 0;
        for (const auto& e : sequence) action(e, i++);
    }
    template <class X>
    static X Identity(X x) {
        return x;
    }
    template <class X, class Y>
    static std::pair<X, Y> TupleIdentity(X x, Y y) {
        return {std::move(x), std::move(y)};
    }

    // The box's 12 edges as debug lines for howLong seconds, one colour per edge.
    static void DrawDebug(const engine::Bounds& box, float howLong);
    // The same edges as one-frame overlay lines, all yellow.
    static void DrawGizmos(const engine::Bounds& box);

private:
    static engine::Component* FindInSubtree(const engine::GameObject* go, std::string_view typeName);
    template <class T>
    static T* FindInSubtreeOf(engine::GameObject* go) {
        return go->GetComponentInChildren<T>();
    }
};

template <class T>
T* MyExtensions::GetComponentInParentChildren(engine::GameObject* target) {
    while (target) {
        if (T* c = target->GetComponentInParent<T>()) return c;
        engine::Transform* parent = target->transform()->parent();
        if (!parent) return nullptr;
        for (engine::Transform* child : GetChildren(parent)) {
            if (child->gameObject() == target) continue;
            if (T* c = child->gameObject()->GetComponentInChildren<T>()) return c;
        }
        target = parent->gameObject();
    }
    return nullptr;
}

}  // namespace game
