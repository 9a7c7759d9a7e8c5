#pragma once
// Cuts a navigation mesh out of solid shapes with Recast: boxes, spheres and triangle
// meshes in world space, less the areas that carving obstacles stand on, for agents of
// the settings' size. Pure: it knows nothing of scenes or components (the navigation
// system gathers the shapes from the colliders), so the same input always gives the same
// mesh, and its hash names that mesh for a copy kept on disk.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshTypes.h"

namespace engine {

struct NavMeshShape {
    enum class Kind : uint8_t { Box, Sphere, Mesh };
    Kind kind = Kind::Box;
    Bounds bounds;  // world-space box around the shape: the cells it can touch
    Vec3 centre{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};  // a box's, along its own axes
    float radius = 0;     // a sphere's
    // A mesh's, in world space, three indices a triangle.
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
};

// The ground an obstacle stands on, taken out of the walkable area: a box's four corners,
// or an upright cylinder through the middle of them, from bottom to top.
struct NavMeshCarving {
    bool cylinder = false;
    Vec3 corners[4] = {};
    float bottom = 0;
    float top = 0;
};

struct NavMeshBuildInput {
    NavMeshBuildSettings settings;
    std::vector<NavMeshShape> shapes;
    std::vector<NavMeshCarving> carvings;

    // Of everything the mesh is cut from, lengths to a tenth of a millimetre so the last
    // bits of a float do not matter: equal hashes build the same mesh.
    uint64_t Hash() const;
};

class NavMeshBuilder {
public:
    // How Recast simplifies what it cuts. Longest polygon edge and the largest distance a
    // simplified outline may stray from the rasterised one, in metres.
    static constexpr float kMaxEdgeLength = 12.f;
    static constexpr float kMaxSimplificationError = 1.3f;
    // Regions smaller than this many cells merge into a neighbour when they can.
    static constexpr int kMergeRegionArea = 400;
    static constexpr int kMaxVertsPerPoly = 6;
    // The detail mesh samples heights this many cells apart, to within one cell height.
    static constexpr float kDetailSampleCells = 6.f;
    // Empty cells kept round the shapes, so their edges are rasterised whole.
    static constexpr float kBorderCells = 2.f;
    // Beyond this the grid would not fit in memory sensibly: the settings are wrong.
    static constexpr long long kMaxCells = 32ll * 1024 * 1024;
    // The flag of a walkable polygon, which queries include.
    static constexpr unsigned short kWalkableFlag = 1;

    // Detour's mesh data for the input; nothing (logged) when nothing walkable came out,
    // the grid would be too large or a step failed.
    static std::optional<std::vector<unsigned char>> Build(const NavMeshBuildInput& input);
};

// A mesh kept on disk with the hash of the input it was built from, so it can stand in
// for a build of the same input. Read returns nothing for a missing, short, oversized or
// foreign file; Write is false (logged) when the file cannot be written.
struct NavMeshBake {
    uint64_t inputHash = 0;
    std::vector<unsigned char> data;

    static std::optional<NavMeshBake> Read(const std::filesystem::path& path);
    bool Write(const std::filesystem::path& path) const;
};

}  // namespace engine
