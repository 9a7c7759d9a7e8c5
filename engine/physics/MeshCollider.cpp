/*
 * Keeps a checked triangle list and turns it into a Bullet triangle mesh with the scale applied to
 * each vertex. Both Configure and SetMesh lead through the same index check, and the version
 * counted there tells ShapeKey's readers that the mesh changed.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"

namespace engine {
namespace {
// A mesh shape that owns the triangle store it points into.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // The base class is initialised before mesh_, so it reads the pointer while `mesh` still owns
    // the store; the move only transfers ownership.
    OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};
}  // namespace

void MeshCollider::Configure(Fields& f) {
    Collider::Configure(f);
    // Works on copies, so that whatever `f` changes passes SetMesh's check.
    std::vector<Vec3> v = vertices_;
    std::vector<int> t = triangles_;
    f("vertices", v)("triangles", t);
    SetMesh(std::move(v), std::move(t));
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_.clear();
    const int n = static_cast<int>(vertices_.size());
    // One or two leftover indices at the end are ignored. With 4 vertices the triple (0, 1, 4) is
    // dropped, as valid indices end at 3.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        triangles_.insert(triangles_.end(), {a, b, c});
    }
    // Counts every call, even one that sets an equal mesh.
    ++version_;
}

Bounds MeshCollider::LocalBounds() const {
    if (vertices_.empty()) return {center, Vec3(0)};
    Bounds b{vertices_[0], Vec3(0)};
    for (const Vec3& v : vertices_) b.Encapsulate(v);
    b.center += center;
    return b;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) const {
    // Without triangles there is no shape, so callers must accept null.
    if (triangles_.empty()) return nullptr;
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto P = [&](int i) {
        const Vec3 p = vertices_[static_cast<size_t>(i)] * scale;
        return btVector3(p.x, p.y, p.z);
    };
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3)
        mesh->addTriangle(P(triangles_[i]), P(triangles_[i + 1]), P(triangles_[i + 2]));
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

ColliderShapeKey MeshCollider::ShapeKey() const {
    auto k = Collider::ShapeKey();
    k.meshVersion = version_;
    return k;
}

ENGINE_REGISTER_COMPONENT(MeshCollider)

}  // namespace engine
