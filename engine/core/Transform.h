#pragma once
// Position, rotation and scale of a scene object, and its place among its parent's
// ordered children.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner), stamp_(Epoch()) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    // Local space.
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Touch();
    }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(math::Euler(e)); }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Touch();
    }

    // World space.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(math::Euler(e)); }
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vec3 forward() const { return rotation() * math::Forward; }
    Vec3 right() const { return rotation() * math::Right; }
    Vec3 up() const { return rotation() * math::Up; }
    void SetForward(const Vec3& f) { SetRotation(math::LookRotation(f)); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
    void Translate(const Vec3& d) { SetPosition(position() + d); }
    void Rotate(const Vec3& eulerDegrees);  // in local space
    void LookAt(const Vec3& target, const Vec3& up = math::Up);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* other) const;
    // A child path such as "Panel/Button".
    Transform* Find(std::string_view path) const;

    // Incremented on every change of this transform's local values (physics follows it).
    unsigned long version() const { return version_; }
    // Changes whenever this transform or any of its parents changes, or the chain itself
    // changes: what a follower of the world pose compares between frames.
    uint64_t HierarchySignature() const;

    // For followers of many world poses (physics): a change of a transform or of its place
    // in the chain stamps it, and it counts as changed when it or any parent was stamped
    // after the mark. Mark() returns a mark that every change made before the call is at or
    // below and every later change is above. Stamping only the transform that changed keeps
    // a walker's move from touching every part of its body; the follower's walk up the chain
    // reads a few parents that are mostly shared.
    static uint64_t Mark() { return Epoch()++; }
    bool ChangedSince(uint64_t mark) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->stamp_ > mark) return true;
        return false;
    }

    // Changes whenever an object joins or leaves the tree under this transform, or one in
    // it (itself included) is switched on or off or gains a component or has one switched:
    // what a cache of the tree's contents compares instead of walking it. Poses and moves
    // leave it alone.
    uint64_t treeVersion() const { return treeVersion_; }
    // Tells this transform and every parent that their trees changed.
    void TreeChanged() {
        for (Transform* t = this; t; t = t->parent_) ++t->treeVersion_;
    }

private:
    friend class GameObject;
    friend class Scene;
    void Touch() {
        ++version_;
        stamp_ = Epoch();
    }
    static uint64_t& Epoch() {
        static uint64_t epoch = 1;
        return epoch;
    }
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    unsigned long version_ = 0;
    uint64_t stamp_;
    uint64_t treeVersion_ = 0;
};

}  // namespace engine
