#pragma once
// Triangle geometry on the CPU side: the renderer uploads it on first use, so meshes are
// built and queried (bounds, vertex counts) the same with or without a window.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveType { Box, Cylinder, Capsule, Sphere, Plane, Quad };

class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;  // per vertex, multiplied with the material colour; empty = white
    std::vector<uint32_t> indices;

    Bounds bounds() const;
    size_t vertexCount() const { return positions.size(); }
    // Bumped by callers that change the geometry so the renderer uploads it again.
    unsigned version = 0;

    // Shared, built once: unit size primitives centred on the origin (the box is 1 m a
    // side, the cylinder and capsule 2 m tall with radius 0.5, the plane 10 m wide facing up).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // "Box", "Cylinder", "Capsule", "Sphere", "Plane", "Quad", or a glTF resource
    // ("Models/Chair.gltf" / ".glb"); nullptr (logged) when unknown or unreadable.
    static std::shared_ptr<const Mesh> Find(std::string_view name);
    static bool ParsePrimitive(std::string_view name, PrimitiveType& out);

    static Mesh MakeBox(const Vec3& size = Vec3{1});
    static Mesh MakeCylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
    static Mesh MakeCapsule(float radius = 0.5f, float height = 2.f, int segments = 24, int rings = 8);
    static Mesh MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static Mesh MakePlane(float size = 10.f, int cells = 10);
    static Mesh MakeQuad(float size = 1.f);
    // Every mesh primitive of the file's default scene, with node transforms applied and
    // each primitive's base colour as vertex colour. Empty name on failure (logged).
    static std::shared_ptr<const Mesh> LoadGltf(std::string_view resourceName);
    static bool GltfAvailable();
};

}  // namespace engine
