/*
 * Turns shapes and carvings into Detour mesh data and stores the result with a hash of its input.
 * Build fills a Recast heightfield, filters and compacts it, carves out obstacles, shrinks the
 * floor by the agent's radius, and goes through regions, contours and polygons to one block of
 * bytes. Each stage uses the results of earlier ones, so the order is fixed, and a failed stage
 * ends the build without a result. Hash reduces the same input to 64 bits, so a stored bake can be
 * matched against it.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Makes a Recast free function the deleter of a unique_ptr, so each early return in Build releases
// what was allocated so far.
template <class T, void (*F)(T*)>
struct Free {
    void operator()(T* p) const { F(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Free<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Free<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Free<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Free<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Free<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast's log goes to ours.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    // Progress messages are dropped; only errors and warnings pass.
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Error("navigation build: {}", msg);
        else if (category == RC_LOG_WARNING) Log::Warning("navigation build: {}", msg);
    }
};

// What the fill functions share while shapes are rasterised. It owns nothing: heightfield, config
// and context belong to Build and must outlive it.
struct Grid {
    rcHeightfield* hf;
    const rcConfig* cfg;
    rcContext* ctx;
    float cosSlope;

    void AddSpan(int x, int z, float y0, float y1, bool walkable) const {
        const float base = cfg->bmin[1];
        // The bottom rounds down and the top up, so a span covers the whole solid. With base 0 and
        // cell height 0.2, heights 0.3 to 0.9 give cells 1 to 5.
        int smin = static_cast<int>(std::floor((y0 - base) / cfg->ch));
        int smax = static_cast<int>(std::ceil((y1 - base) / cfg->ch));
        smin = std::clamp(smin, 0, RC_SPAN_MAX_HEIGHT - 1);
        // The top stays at least one cell above the bottom, so a flat shape still leaves a span.
        smax = std::clamp(smax, smin + 1, RC_SPAN_MAX_HEIGHT);
        rcAddSpan(ctx, *hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                  walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, cfg->walkableClimb);
    }

    // The cells whose centres lie in the box, as [x0, x1] x [z0, z1].
    bool Cells(const Bounds& b, int& x0, int& x1, int& z0, int& z1) const {
        // Rounds outwards, so a cell just outside may be included: with origin 0 and cell size
        // 0.5, x from 1 to 2 gives cells 1 to 4, whose centres run from 0.75 to 2.25. The fill
        // loops test each column exactly.
        x0 = std::max(0, static_cast<int>(std::floor((b.min().x - cfg->bmin[0]) / cfg->cs - 0.5f)));
        z0 = std::max(0, static_cast<int>(std::floor((b.min().z - cfg->bmin[2]) / cfg->cs - 0.5f)));
        x1 = std::min(cfg->width - 1, static_cast<int>(std::ceil((b.max().x - cfg->bmin[0]) / cfg->cs - 0.5f)));
        z1 = std::min(cfg->height - 1, static_cast<int>(std::ceil((b.max().z - cfg->bmin[2]) / cfg->cs - 0.5f)));
        return x0 <= x1 && z0 <= z1;
    }
    Vec3 CellCentre(int x, int z) const {
        return {cfg->bmin[0] + (static_cast<float>(x) + 0.5f) * cfg->cs, 0.f,
                cfg->bmin[2] + (static_cast<float>(z) + 0.5f) * cfg->cs};
    }
};

// Solid boxes fill whole columns: a box rasterised by its faces would leave a hollow
// inside that reads as walkable floor under a low roof.
void FillBox(const Grid& g, const NavMeshShape& s) {
    const Vec3& half = s.halfExtents;
    const Quat inv = glm::inverse(s.rotation);
    const Vec3 d = inv * Vec3(0, 1, 0);  // the vertical, in box space
    // The components of d are the cosines between the vertical and the box's axes, so the largest
    // belongs to the face turned most upwards. A box tilted by 30 degrees gives 0.87, enough for a
    // slope limit of 45 degrees (0.71).
    const bool walkableTop = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}) >= g.cosSlope;
    int x0, x1, z0, z1;
    if (!g.Cells(s.bounds, x0, x1, z0, z1)) return;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            // The column's point at world height 0, in box space. As d is the vertical at unit
            // length, o + t * d is the point at height t, so the limits found below are world
            // heights: an unrotated box centred at height 2 with half height 1 gives 1 and 3.
            const Vec3 o = inv * (g.CellCentre(x, z) - s.centre);
            float tmin = -1e30f, tmax = 1e30f;
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                // The column runs parallel to this pair of faces: it lies between them at every
                // height or at none, and dividing by d[i] would blow up.
                if (std::abs(d[i]) < 1e-6f) {
                    inside = std::abs(o[i]) <= half[i];
                    continue;
                }
                float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
                if (t1 > t2) std::swap(t1, t2);
                tmin = std::max(tmin, t1);
                tmax = std::min(tmax, t2);
                inside = tmin <= tmax;
            }
            if (inside) g.AddSpan(x, z, tmin, tmax, walkableTop);
        }
}

void FillSphere(const Grid& g, const NavMeshShape& s) {
    const float r = s.radius;
    const Vec3& centre = s.centre;
    int x0, x1, z0, z1;
    if (r <= 0 || !g.Cells(s.bounds, x0, x1, z0, z1)) return;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const Vec3 p = g.CellCentre(x, z);
            const float d2 = (p.x - centre.x) * (p.x - centre.x) + (p.z - centre.z) * (p.z - centre.z);
            if (d2 > r * r) continue;
            // Half the sphere's height above this column. Divided by r it is the upward part of
            // the surface normal at the top: for r = 1, a column 0.6 from the axis gives 0.8,
            // walkable at a 45 degree limit, while one at 0.8 gives 0.6 and is not.
            const float hh = std::sqrt(r * r - d2);
            g.AddSpan(x, z, centre.y - hh, centre.y + hh, hh / r >= g.cosSlope);
        }
}

void FillMesh(const Grid& g, const NavMeshShape& s) {
    const int nv = static_cast<int>(s.vertices.size());
    const int nt = static_cast<int>(s.triangles.size() / 3);
    if (nt == 0) return;
    // Recast reads vertices by these indices unchecked, so one bad index rules out the whole
    // shape.
    for (const int i : s.triangles)
        if (i < 0 || i >= nv) {
            Log::Warning("navigation mesh: a mesh shape's triangle names vertex {} of {}; the shape is left out", i,
                         nv);
            return;
        }
    std::vector<float> verts;
    verts.reserve(s.vertices.size() * 3);
    for (const Vec3& v : s.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    // Starts as not walkable; the next call marks only triangles within the slope limit. The
    // others are rasterised too, since they still block the way.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(g.ctx, g.cfg->walkableSlopeAngle, verts.data(), nv, s.triangles.data(), nt, areas.data());
    rcRasterizeTriangles(g.ctx, verts.data(), nv, s.triangles.data(), areas.data(), nt, *g.hf, g.cfg->walkableClimb);
}

void Carve(rcContext& ctx, rcCompactHeightfield& chf, const NavMeshBuildInput& input) {
    const float climb = input.settings.agentClimb;
    for (const NavMeshCarving& c : input.carvings) {
        if (c.cylinder) {
            // A cylinder is described by the square around it: opposite corners give the centre,
            // and half a side gives the radius.
            const Vec3 mid = (c.corners[0] + c.corners[2]) * 0.5f;
            const float r = glm::distance(c.corners[0], c.corners[1]) * 0.5f;
            const float base[3] = {mid.x, c.bottom - climb, mid.z};
            // The added climb makes up for the lowered base, so the top stays put: bottom 1, top 3
            // and climb 0.4 give a base of 0.6 and a height of 2.4.
            rcMarkCylinderArea(&ctx, base, r, c.top - c.bottom + climb, RC_NULL_AREA, chf);
        } else {
            float verts[12];
            for (int i = 0; i < 4; ++i) {
                verts[i * 3] = c.corners[i].x;
                verts[i * 3 + 1] = c.bottom;
                verts[i * 3 + 2] = c.corners[i].z;
            }
            // The surface an obstacle stands on lies at its base: reach a step below it.
            rcMarkConvexPolyArea(&ctx, verts, 4, c.bottom - climb, c.top, RC_NULL_AREA, chf);
        }
    }
}

// Returns the empty result, so Build can log and leave in one statement.
std::optional<std::vector<unsigned char>> Fail(const char* step) {
    Log::Error("navigation mesh: building the {} failed", step);
    return std::nullopt;
}

// ---- hashing ------------------------------------------------------------------------------

struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Widened to eight bytes whatever the source type, so each number adds the same amount to the
    // hash.
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // To 1e-4, so a last-bit difference of the same pose counts as the same.
    void Real(float v) { Int(std::isfinite(v) ? static_cast<int64_t>(std::llround(static_cast<double>(v) * 1e4)) : 0); }
    void V(const Vec3& v) {
        Real(v.x);
        Real(v.y);
        Real(v.z);
    }
};

// Bumped when the build itself changes what it makes of the same input.
constexpr int64_t kBuildVersion = 1;
// The first bytes of a stored bake; Read refuses a file that starts otherwise.
constexpr char kBakeMagic[8] = {'S', 'G', 'N', 'A', 'V', 'M', '0', '1'};
// Limits the size Read accepts before it allocates, so a damaged size field cannot ask for a huge
// buffer.
constexpr uint64_t kMaxBakeBytes = 64ull * 1024 * 1024;

}  // namespace

// Covers settings, shapes and carvings in order, so the same shapes listed in another order give
// another hash. An input field that affects Build must be added here too, or a change to it would
// go unnoticed.
uint64_t NavMeshBuildInput::Hash() const {
    Hasher h;
    h.Int(kBuildVersion);
    const NavMeshBuildSettings& s = settings;
    for (const float f : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight})
        h.Real(f);
    h.Int(s.minRegionArea);
    // Each list's length goes in before its items, so values moving from one list to the next
    // cannot read as the same sequence.
    h.Int(static_cast<int64_t>(shapes.size()));
    for (const NavMeshShape& shape : shapes) {
        h.Int(static_cast<int64_t>(shape.kind));
        h.V(shape.bounds.center);
        h.V(shape.bounds.extents);
        h.V(shape.centre);
        h.Real(shape.rotation.w);
        h.Real(shape.rotation.x);
        h.Real(shape.rotation.y);
        h.Real(shape.rotation.z);
        h.V(shape.halfExtents);
        h.Real(shape.radius);
        h.Int(static_cast<int64_t>(shape.vertices.size()));
        for (const Vec3& v : shape.vertices) h.V(v);
        h.Int(static_cast<int64_t>(shape.triangles.size()));
        for (const int i : shape.triangles) h.Int(i);
    }
    h.Int(static_cast<int64_t>(carvings.size()));
    for (const NavMeshCarving& c : carvings) {
        h.Int(c.cylinder ? 1 : 0);
        for (const Vec3& v : c.corners) h.V(v);
        h.Real(c.bottom);
        h.Real(c.top);
    }
    return h.h;
}

std::optional<std::vector<unsigned char>> NavMeshBuilder::Build(const NavMeshBuildInput& input) {
    const NavMeshBuildSettings& s = input.settings;
    if (input.shapes.empty()) {
        Log::Warning("navigation mesh: no walkable surfaces");
        return std::nullopt;
    }
    // Starts from a real shape, so the box does not stretch to the origin.
    Bounds all = input.shapes.front().bounds;
    for (const NavMeshShape& shape : input.shapes) {
        all.Encapsulate(shape.bounds.min());
        all.Encapsulate(shape.bounds.max());
    }

    rcConfig cfg{};
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounded to the stricter side. With cells 0.2 wide and high, a height of 1.9 needs 10 cells,
    // a climb of 0.5 allows only 2, and a radius of 0.5 keeps 3 cells clear.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = std::max(s.minRegionArea, 0);
    cfg.mergeRegionArea = kMergeRegionArea;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * kDetailSampleCells;
    cfg.detailSampleMaxError = cfg.ch;
    const Vec3 pad(cfg.cs * kBorderCells, cfg.ch * kBorderCells, cfg.cs * kBorderCells);
    // The extra agent height leaves room to stand on the highest surface.
    const Vec3 lo = all.min() - pad, hi = all.max() + pad + Vec3(0, s.agentHeight, 0);
    rcVcopy(cfg.bmin, &lo.x);
    rcVcopy(cfg.bmax, &hi.x);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Multiplied as long long, since the product of two int sizes could overflow; checked before
    // the heightfield is allocated.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        Log::Error("navigation mesh: {} x {} cells is too many; raise the cell size", cfg.width, cfg.height);
        return std::nullopt;
    }

    BuildContext ctx;
    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("heightfield");
    const Grid grid{hf.get(), &cfg, &ctx, std::cos(s.agentSlope * math::Deg2Rad)};
    for (const NavMeshShape& shape : input.shapes) {
        switch (shape.kind) {
            case NavMeshShape::Kind::Mesh: FillMesh(grid, shape); break;
            case NavMeshShape::Kind::Sphere: FillSphere(grid, shape); break;
            case NavMeshShape::Kind::Box: FillBox(grid, shape); break;
        }
    }
    // The filters compare spans with their neighbours and with those above and below, so all
    // shapes must be in first. This one can make spans walkable, while the next two only take that
    // away, so it leads.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return Fail("compact heightfield");
    // The compact form holds its own data, so the memory can go; the pointer inside grid is dead
    // from here on.
    hf.reset();
    // Before the erosion, so that agents keep their radius away from carved obstacles as they do
    // from walls.
    Carve(ctx, *chf, input);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail("erosion");
    // The regions are grown from this distance field, so it has to be ready first.
    if (!rcBuildDistanceField(&ctx, *chf)) return Fail("distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("regions");
    ContoursPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return Fail("contours");
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return Fail("polygons");
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    // Takes its heights from the compact heightfield, which therefore has to live until here.
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return Fail("detail mesh");
    if (pmesh->npolys == 0) {
        Log::Warning("navigation mesh: nothing walkable");
        return std::nullopt;
    }
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Must read the area before the next line overwrites it.
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
        pmesh->areas[i] = 0;  // area 0: "Walkable"
    }

    dtNavMeshCreateParams params{};
    // The parameters only borrow these arrays, so pmesh and dmesh must stay alive until the data
    // is created.
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // World units here, from the settings, not the rounded cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Fail("Detour data");
    // Detour allocated the block, so dtFree must release it; the caller gets a copy it owns.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

// ---- kept on disk -------------------------------------------------------------------------

std::optional<NavMeshBake> NavMeshBake::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    char magic[sizeof kBakeMagic];
    uint64_t hash = 0, size = 0;
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kBakeMagic, sizeof magic) != 0 ||
        !in.read(reinterpret_cast<char*>(&hash), sizeof hash) || !in.read(reinterpret_cast<char*>(&size), sizeof size))
        return std::nullopt;
    // Checked before the resize below, which trusts this number.
    if (size == 0 || size > kMaxBakeBytes) return std::nullopt;
    NavMeshBake bake;
    bake.inputHash = hash;
    bake.data.resize(size);
    if (!in.read(reinterpret_cast<char*>(bake.data.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    // Nothing may follow: a longer file is not one this wrote.
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
    return bake;
}

bool NavMeshBake::Write(const std::filesystem::path& path) const {
    // Written beside the target and renamed at the end, so a write that breaks off leaves an
    // existing bake untouched.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const uint64_t size = data.size();
        out.write(kBakeMagic, sizeof kBakeMagic);
        out.write(reinterpret_cast<const char*>(&inputHash), sizeof inputHash);
        out.write(reinterpret_cast<const char*>(&size), sizeof size);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers all
        // the steps above. The block's end then closes the file before it is renamed.
        if (!out.flush()) {
            Log::Error("navigation mesh: cannot write {}", temporary.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Log::Error("navigation mesh: cannot put {} in place: {}", path.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
