#pragma once
// A triangle mesh collider. It is static geometry: walls, counters, floors of any
// shape. Content gives "vertices" ([[x, y, z], ...]) and "triangles" (index triples).
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    void Configure(Fields& f) override;
    // Replaces the mesh; indices outside the vertex list drop their triangle.
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    Bounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
    int version_ = 0;
};

}  // namespace engine
