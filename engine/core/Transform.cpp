/*
 * Converts poses between local and world space and edits the parent-child tree. Only local values
 * are stored; world values are worked out on each call by walking up the parent_ links, so moving
 * a parent needs no update of its children. World setters turn their value into the parent's space
 * and go through the local setters, which bump the version and stamp. SetParent refuses cycles,
 * since the upward walks rely on reaching a null parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m =
        glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1.f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quat& q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

// Multiplies axis by axis and ignores rotation, so a rotated child under an unevenly scaled parent
// gets only an approximation.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// Parent by parent rather than through the chain's matrices: the same point for a
// fraction of the work, which every move of a walker and every bone pays.
Vec3 Transform::TransformPoint(const Vec3& p) const {
    const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    // A flattened axis has no inverse; the matrix gives what it gives, as it always did.
    if (localScale_.x == 0 || localScale_.y == 0 || localScale_.z == 0)
        return Vec3(worldToLocalMatrix() * Vec4(p, 1.f));
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    // Undoes TransformPoint in reverse order: with position 1, scale 2 and no rotation, 3 maps to
    // 7 and back by (7 - 1) / 2. The conjugate is the inverse only because SetLocalRotation keeps
    // the quaternion at unit length.
    return (glm::conjugate(localRotation_) * (inParent - localPosition_)) / localScale_;
}

void Transform::Rotate(const Vec3& e) { SetLocalRotation(localRotation_ * math::Euler(e)); }

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 d = target - position();
    if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
    // The world pose must be read while the old parent is still linked.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    const bool wasRoot = parent_ == nullptr;
    // Tells the old chain before the detach, which clears parent_.
    if (parent_) parent_->TreeChanged();
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        parent->TreeChanged();
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
        // World scale 6 under a parent of scale 2 becomes local 3. A zero parent axis cannot be
        // divided out, so the world value is used as is.
        SetLocalScale(
            Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    // Without worldPositionStays no local setter runs, yet the world pose may have changed, so
    // followers need this stamp.
    Touch();
    owner_->OnParentChanged(wasRoot);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: with three siblings two remain, so SetAsLastSibling's huge index
    // becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

uint64_t Transform::HierarchySignature() const {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* t = this; t; t = t->parent_) {
        h ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t));
        h *= 1099511628211ull;
        h ^= static_cast<uint64_t>(t->version_);
        h *= 1099511628211ull;
    }
    return h;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// An empty path returns this transform. The first child with a matching name is taken at each
// level with no backtracking, so a later namesake is not searched.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

}  // namespace engine
