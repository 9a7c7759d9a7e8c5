/*
 * Builds the primitive shapes as indexed triangles and finds meshes by name. The Make functions
 * compose shapes from three helpers that append to a mesh, each offsetting its indices by the
 * vertices already there, so one mesh can take several parts; the plane writes its grid directly.
 * Find turns a name into a primitive or a glTF load. Primitive builds a shape on its first
 * request, under a lock, and hands out the same copy afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// u and v are half edges, so the face spans twice their length. The four corners belong to this
// face alone, which lets neighbouring faces have different normals along a shared edge.
void AddQuad(Mesh& m, const Vec3& c, const Vec3& u, const Vec3& v, const Vec3& n) {
    // Corners c-u-v, c+u-v, c+u+v, c-u+v.
    const auto base = static_cast<uint32_t>(m.positions.size());
    const Vec3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(n);
        m.uvs.push_back(uv[i]);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A ring-and-segment surface of revolution around y: profile(i) gives (radius, y, ny).
template <class F>
void AddLathe(Mesh& m, int segments, int rows, F&& profile) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (int r = 0; r <= rows; ++r) {
        const auto [radius, y, ny, vcoord] = profile(r);
        // The normal has unit length, so its sideways part follows from ny: 0.6 gives 0.8. The max
        // keeps an ny rounded just above 1 from putting a negative number under the root.
        const float nr = std::sqrt(std::max(0.f, 1.f - ny * ny));
        // The last column repeats the first position with u = 1. Without it the final strip would
        // run the texture backwards from nearly 1 to 0.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float ca = std::cos(a), sa = std::sin(a);
            m.positions.push_back({radius * ca, y, radius * sa});
            m.normals.push_back(glm::normalize(Vec3{nr * ca, ny, nr * sa}));
            m.uvs.push_back({static_cast<float>(s) / static_cast<float>(segments), vcoord});
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rows); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // a and b are the same column in neighbouring rows, and the cell between them and the
            // next column becomes two triangles. With 24 segments the stride is 25.
            const uint32_t a = base + r * stride + s, b = a + stride;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}

// A cap needs its own rim vertices, because their normals point along y while those of a wall
// point outwards. The texture coordinates trace a circle that touches the edges of the unit
// square.
void AddDisc(Mesh& m, float radius, float y, float ny, int segments) {
    const auto centre = static_cast<uint32_t>(m.positions.size());
    m.positions.push_back({0, y, 0});
    m.normals.push_back({0, ny, 0});
    m.uvs.push_back({0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        m.positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        m.normals.push_back({0, ny, 0});
        m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}
}  // namespace

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies elsewhere.
    Vec3 lo = positions.front(), hi = positions.front();
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Mesh Mesh::MakeBox(const Vec3& size) {
    Mesh m;
    m.name = "Box";
    const Vec3 h = size * 0.5f;
    AddQuad(m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0});
    AddQuad(m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0});
    AddQuad(m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0});
    AddQuad(m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
    AddQuad(m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    AddQuad(m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    return m;
}

Mesh Mesh::MakeCylinder(float radius, float height, int segments) {
    Mesh m;
    m.name = "Cylinder";
    const float h = height * 0.5f;
    AddLathe(m, segments, 1, [&](int r) { return std::tuple{radius, r == 0 ? -h : h, 0.f, static_cast<float>(r)}; });
    AddDisc(m, radius, h, 1, segments);
    AddDisc(m, radius, -h, -1, segments);
    return m;
}

Mesh Mesh::MakeCapsule(float radius, float height, int segments, int rings) {
    Mesh m;
    m.name = "Capsule";
    // Half the straight part: height 2 and radius 0.5 give 0.5. A height below twice the radius
    // gives 0, so the shape becomes a sphere of that radius, taller than asked.
    const float half = std::max(0.f, height * 0.5f - radius);
    // Bottom hemisphere, the straight middle, then the top hemisphere, as one profile.
    const int rows = rings * 2 + 1;
    AddLathe(m, segments, rows, [&](int r) {
        float phi, y;
        // With 8 rings, rows 8 and 9 both have phi 0 but lie at -half and +half, and the band
        // between them is the straight wall. rings must be at least 1, since both branches divide
        // by it.
        if (r <= rings) {
            phi = -kPi / 2 + (kPi / 2) * static_cast<float>(r) / static_cast<float>(rings);
            y = -half + radius * std::sin(phi);
        } else {
            phi = (kPi / 2) * static_cast<float>(r - rings - 1) / static_cast<float>(rings);
            y = half + radius * std::sin(phi);
        }
        return std::tuple{radius * std::cos(phi), y, std::sin(phi), static_cast<float>(r) / static_cast<float>(rows)};
    });
    return m;
}

Mesh Mesh::MakeSphere(float radius, int segments, int rings) {
    Mesh m;
    m.name = "Sphere";
    AddLathe(m, segments, rings, [&](int r) {
        const float phi = -kPi / 2 + kPi * static_cast<float>(r) / static_cast<float>(rings);
        return std::tuple{radius * std::cos(phi), radius * std::sin(phi), std::sin(phi),
                          static_cast<float>(r) / static_cast<float>(rings)};
    });
    return m;
}

Mesh Mesh::MakePlane(float size, int cells) {
    Mesh m;
    m.name = "Plane";
    // A size of 10 in 10 cells gives steps of 1 and 11 x 11 vertices, running from -5 to 5.
    const float step = size / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            m.positions.push_back(
                {-size / 2 + step * static_cast<float>(x), 0, -size / 2 + step * static_cast<float>(z)});
            m.normals.push_back({0, 1, 0});
            m.uvs.push_back(
                {static_cast<float>(x) / static_cast<float>(cells), static_cast<float>(z) / static_cast<float>(cells)});
        }
    const auto stride = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t a = z * stride + x, b = a + stride;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return m;
}

Mesh Mesh::MakeQuad(float size) {
    Mesh m;
    m.name = "Quad";
    AddQuad(m, {0, 0, 0}, {size / 2, 0, 0}, {0, size / 2, 0}, {0, 0, -1});
    return m;
}

bool Mesh::ParsePrimitive(std::string_view name, PrimitiveType& out) {
    // Names match exactly, case included, and "Cube" is a second name for the box. out is left
    // alone when nothing matches.
    static const std::pair<std::string_view, PrimitiveType> kNames[] = {
        {"Box", PrimitiveType::Box},         {"Cube", PrimitiveType::Box},      {"Cylinder", PrimitiveType::Cylinder},
        {"Capsule", PrimitiveType::Capsule}, {"Sphere", PrimitiveType::Sphere}, {"Plane", PrimitiveType::Plane},
        {"Quad", PrimitiveType::Quad}};
    for (const auto& [n, t] : kNames)
        if (n == name) {
            out = t;
            return true;
        }
    return false;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::mutex mutex;
    static std::map<PrimitiveType, std::shared_ptr<const Mesh>> cache;
    // Held during the build too, so two threads asking for a new shape at once cannot build it
    // twice.
    const std::lock_guard lock(mutex);
    auto& slot = cache[type];
    if (!slot) {
        switch (type) {
            case PrimitiveType::Box: slot = std::make_shared<Mesh>(MakeBox()); break;
            case PrimitiveType::Cylinder: slot = std::make_shared<Mesh>(MakeCylinder()); break;
            case PrimitiveType::Capsule: slot = std::make_shared<Mesh>(MakeCapsule()); break;
            case PrimitiveType::Sphere: slot = std::make_shared<Mesh>(MakeSphere()); break;
            case PrimitiveType::Plane: slot = std::make_shared<Mesh>(MakePlane()); break;
            case PrimitiveType::Quad: slot = std::make_shared<Mesh>(MakeQuad()); break;
        }
    }
    return slot;
}

std::shared_ptr<const Mesh> Mesh::Find(std::string_view name) {
    PrimitiveType t;
    // Primitive names are tried first. The suffix test below is case-sensitive, so "Chair.GLB" is
    // logged as unknown.
    if (ParsePrimitive(name, t)) return Primitive(t);
    if (name.ends_with(".gltf") || name.ends_with(".glb")) return LoadGltf(name);
    Log::Error("unknown mesh {}", name);
    return nullptr;
}

}  // namespace engine
