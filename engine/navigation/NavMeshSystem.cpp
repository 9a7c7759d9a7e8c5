#include "engine/navigation/NavMeshSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/Debug.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

template <class T, void (*F)(T*)>
struct Free {
    void operator()(T* p) const { F(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Free<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Free<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Free<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Free<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Free<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
using NavMeshPtr = std::unique_ptr<dtNavMesh, Free<dtNavMesh, dtFreeNavMesh>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, Free<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using CrowdPtr = std::unique_ptr<dtCrowd, Free<dtCrowd, dtFreeCrowd>>;

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 256;
constexpr int kMaxQueryNodes = 4096;
constexpr float kArrivalDistance = 0.01f;
constexpr float kStraightFinish = 0.6f;
constexpr unsigned short kWalkableFlag = 1;
// Beyond this the grid would not fit in memory sensibly; the settings are wrong.
constexpr long long kMaxCells = 32ll * 1024 * 1024;

// Recast's log goes to ours.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Error("navigation build: {}", msg);
        else if (category == RC_LOG_WARNING) Log::Warning("navigation build: {}", msg);
    }
};

}  // namespace

struct NavMeshSystem::Impl {
    struct ObstacleState {
        int crowdIndex = -1;
        bool carvedAtBuild = false;
        Vec3 builtPos{0};
        Quat builtRot{1, 0, 0, 0};
        Vec3 pinnedPos{0};
        dtPolyRef pinnedRef = 0;
    };

    Scene& scene;
    NavMeshSystem& self;
    long frame = 0;
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    std::unordered_map<NavMeshObstacle*, ObstacleState> obstacleState;
    NavMeshPtr mesh;
    QueryPtr query;
    CrowdPtr crowd;
    dtQueryFilter filter;
    int capacity = 64;
    bool dirty = true;

    Impl(Scene& s, NavMeshSystem& sys) : scene(s), self(sys) {
        filter.setIncludeFlags(kWalkableFlag);
        filter.setExcludeFlags(0);
    }

    const NavMeshBuildSettings& settings() const { return self.settings; }

    void EnsureMesh() {
        if (dirty) Rebuild();
    }

    // ---- building ----------------------------------------------------------------------

    std::vector<Collider*> Sources() const {
        std::vector<Collider*> out;
        for (NavMeshSurface* s : surfaces) {
            if (!s->isActiveAndEnabled()) continue;
            const auto found = s->collectObjects == NavMeshSurface::CollectObjects::All
                                   ? scene.FindObjectsOfType<Collider>()
                                   : s->gameObject()->GetComponentsInChildren<Collider>();
            for (Collider* c : found) {
                if (!c->isActiveAndEnabled() || c->isTrigger || c->gameObject()->IsDestroying()) continue;
                if (!(s->layerMask & Layers::Bit(c->gameObject()->layer()))) continue;
                if (dynamic_cast<CharacterController*>(c)) continue;
                // Things that move on their own are not floor or walls.
                if (const Rigidbody* rb = c->attachedRigidbody(); rb && !rb->isKinematic()) continue;
                if (c->gameObject()->GetComponentInParent<NavMeshAgent>()) continue;
                if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
            }
        }
        return out;
    }

    struct Grid {
        rcHeightfield* hf;
        const rcConfig* cfg;
        rcContext* ctx;
        float cosSlope;

        void AddSpan(int x, int z, float y0, float y1, bool walkable) const {
            const float base = cfg->bmin[1];
            int smin = static_cast<int>(std::floor((y0 - base) / cfg->ch));
            int smax = static_cast<int>(std::ceil((y1 - base) / cfg->ch));
            smin = std::clamp(smin, 0, RC_SPAN_MAX_HEIGHT - 1);
            smax = std::clamp(smax, smin + 1, RC_SPAN_MAX_HEIGHT);
            rcAddSpan(ctx, *hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, cfg->walkableClimb);
        }

        // The cells whose centres lie in the box, as [x0, x1] x [z0, z1].
        bool Cells(const Bounds& b, int& x0, int& x1, int& z0, int& z1) const {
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

    // Solid boxes fill whole columns: a box rasterised by its faces would leave a
    // hollow inside that reads as walkable floor under a low roof.
    static void FillBox(const Grid& g, const Collider* c) {
        const Bounds local = c->LocalBounds();
        const Transform* t = c->transform();
        const Vec3 centre = t->TransformPoint(local.center);
        const Vec3 half = local.extents * glm::abs(t->lossyScale());
        const Quat inv = glm::inverse(t->rotation());
        const Vec3 d = inv * Vec3(0, 1, 0);  // the vertical, in box space
        const bool walkableTop = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}) >= g.cosSlope;
        int x0, x1, z0, z1;
        if (!g.Cells(c->bounds(), x0, x1, z0, z1)) return;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const Vec3 o = inv * (g.CellCentre(x, z) - centre);
                float tmin = -1e30f, tmax = 1e30f;
                bool inside = true;
                for (int i = 0; i < 3 && inside; ++i) {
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

    static void FillSphere(const Grid& g, const SphereCollider* c) {
        const Vec3 s = glm::abs(c->transform()->lossyScale());
        const float r = c->radius * std::max({s.x, s.y, s.z});
        const Vec3 centre = c->WorldCenter();
        int x0, x1, z0, z1;
        if (r <= 0 || !g.Cells(c->bounds(), x0, x1, z0, z1)) return;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const Vec3 p = g.CellCentre(x, z);
                const float d2 = (p.x - centre.x) * (p.x - centre.x) + (p.z - centre.z) * (p.z - centre.z);
                if (d2 > r * r) continue;
                const float hh = std::sqrt(r * r - d2);
                g.AddSpan(x, z, centre.y - hh, centre.y + hh, hh / r >= g.cosSlope);
            }
    }

    static void FillMesh(const Grid& g, const MeshCollider* c) {
        const auto& tris = c->triangles();
        if (tris.empty()) return;
        std::vector<float> verts;
        verts.reserve(c->vertices().size() * 3);
        for (const Vec3& v : c->vertices()) {
            const Vec3 w = c->transform()->TransformPoint(v + c->center);
            verts.insert(verts.end(), {w.x, w.y, w.z});
        }
        const int nv = static_cast<int>(c->vertices().size());
        const int nt = static_cast<int>(tris.size() / 3);
        std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
        rcMarkWalkableTriangles(g.ctx, g.cfg->walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
        rcRasterizeTriangles(g.ctx, verts.data(), nv, tris.data(), areas.data(), nt, *g.hf, g.cfg->walkableClimb);
    }

    bool Rebuild() {
        dirty = false;
        const NavMeshBuildSettings& s = settings();
        const auto sources = Sources();
        if (sources.empty()) {
            Log::Warning("navigation mesh: no walkable surfaces");
            Replace(nullptr, nullptr);
            return false;
        }
        Bounds all = sources.front()->bounds();
        for (const Collider* c : sources) {
            const Bounds b = c->bounds();
            all.Encapsulate(b.min());
            all.Encapsulate(b.max());
        }

        rcConfig cfg{};
        cfg.cs = std::max(s.cellSize, 0.01f);
        cfg.ch = std::max(s.cellHeight, 0.01f);
        cfg.walkableSlopeAngle = s.agentSlope;
        cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
        cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
        cfg.maxSimplificationError = 1.3f;
        cfg.minRegionArea = std::max(s.minRegionArea, 0);
        cfg.mergeRegionArea = 400;
        cfg.maxVertsPerPoly = 6;
        cfg.detailSampleDist = cfg.cs * 6;
        cfg.detailSampleMaxError = cfg.ch;
        const Vec3 pad(cfg.cs * 2, cfg.ch * 2, cfg.cs * 2);
        const Vec3 lo = all.min() - pad, hi = all.max() + pad + Vec3(0, s.agentHeight, 0);
        rcVcopy(cfg.bmin, &lo.x);
        rcVcopy(cfg.bmax, &hi.x);
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
            Log::Error("navigation mesh: {} x {} cells is too many; raise the cell size", cfg.width, cfg.height);
            Replace(nullptr, nullptr);
            return false;
        }

        BuildContext ctx;
        HeightfieldPtr hf(rcAllocHeightfield());
        if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return Fail("heightfield");
        const Grid grid{hf.get(), &cfg, &ctx, std::cos(s.agentSlope * math::Deg2Rad)};
        for (const Collider* c : sources) {
            if (const auto* m = dynamic_cast<const MeshCollider*>(c)) FillMesh(grid, m);
            else if (const auto* sp = dynamic_cast<const SphereCollider*>(c)) FillSphere(grid, sp);
            else FillBox(grid, c);  // boxes, and capsules by their box
        }
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

        CompactPtr chf(rcAllocCompactHeightfield());
        if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
            return Fail("compact heightfield");
        hf.reset();
        Carve(ctx, *chf);
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail("erosion");
        if (!rcBuildDistanceField(&ctx, *chf)) return Fail("distance field");
        if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("regions");
        ContoursPtr cset(rcAllocContourSet());
        if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
            return Fail("contours");
        PolyMeshPtr pmesh(rcAllocPolyMesh());
        if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return Fail("polygons");
        DetailPtr dmesh(rcAllocPolyMeshDetail());
        if (!dmesh ||
            !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
            return Fail("detail mesh");
        if (pmesh->npolys == 0) {
            Log::Warning("navigation mesh: nothing walkable");
            Replace(nullptr, nullptr);
            return false;
        }
        for (int i = 0; i < pmesh->npolys; ++i) {
            pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
            pmesh->areas[i] = 0;  // area 0: "Walkable"
        }

        dtNavMeshCreateParams params{};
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
        NavMeshPtr nm(dtAllocNavMesh());
        if (!nm || dtStatusFailed(nm->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            return Fail("Detour mesh");
        }
        QueryPtr q(dtAllocNavMeshQuery());
        if (!q || dtStatusFailed(q->init(nm.get(), kMaxQueryNodes))) return Fail("Detour query");
        Replace(std::move(nm), std::move(q));
        return true;
    }

    bool Fail(const char* step) {
        Log::Error("navigation mesh: building the {} failed", step);
        Replace(nullptr, nullptr);
        return false;
    }

    void Carve(rcContext& ctx, rcCompactHeightfield& chf) {
        const float climb = settings().agentClimb;
        for (NavMeshObstacle* o : obstacles) {
            ObstacleState& st = obstacleState[o];
            st.carvedAtBuild = o->carving;
            st.builtPos = o->transform()->position();
            st.builtRot = o->transform()->rotation();
            if (!o->carving) continue;
            Vec3 corners[4];
            float y0, y1;
            o->Footprint(corners, y0, y1);
            if (o->shape == NavMeshObstacle::Shape::Capsule) {
                const Vec3 c = (corners[0] + corners[2]) * 0.5f;
                const float r = glm::distance(corners[0], corners[1]) * 0.5f;
                const float base[3] = {c.x, y0 - climb, c.z};
                rcMarkCylinderArea(&ctx, base, r, y1 - y0 + climb, RC_NULL_AREA, chf);
            } else {
                float verts[12];
                for (int i = 0; i < 4; ++i) {
                    verts[i * 3] = corners[i].x;
                    verts[i * 3 + 1] = y0;
                    verts[i * 3 + 2] = corners[i].z;
                }
                // The surface an obstacle stands on lies at its base: reach a step below it.
                rcMarkConvexPolyArea(&ctx, verts, 4, y0 - climb, y1, RC_NULL_AREA, chf);
            }
        }
    }

    // Swaps in a new mesh (or none) and puts the agents back on it.
    void Replace(NavMeshPtr nm, QueryPtr q) {
        crowd.reset();
        for (NavMeshAgent* a : agents) a->crowdIndex_ = -1;
        for (auto& [o, st] : obstacleState) st.crowdIndex = -1;
        query = std::move(q);
        mesh = std::move(nm);
        if (!mesh) return;
        InitCrowd();
    }

    // ---- crowd -------------------------------------------------------------------------

    // How often an agent straightens its corridor by sight: each agent on one frame of
    // this many, the agents spread over them. A walker at shop speed moves a few
    // centimetres a frame, so the corridor stays as good while the cost drops.
    static constexpr int kVisibilityOptimizationFrames = 4;

    dtCrowdAgentParams AgentParams(const NavMeshAgent* a, bool optimizeVisibility = true, bool crowded = true) const {
        dtCrowdAgentParams p{};
        p.radius = std::max(a->radius, 0.01f);
        p.height = std::max(a->height, 0.01f);
        p.maxAcceleration = std::max(a->acceleration, 0.f);
        p.maxSpeed = a->isStopped_ ? 0.f : std::max(a->speed, 0.f);
        // Neighbours within about a second of walking: enough to steer round people in an
        // aisle, without every agent weighing half the shop.
        p.collisionQueryRange = p.radius * 6.f;
        p.pathOptimizationRange = p.radius * 30.f;
        // No separation push: near the goal, where the agent slows down, it would hold the
        // agent short of it whenever anyone stands within a few metres. The crowd keeps
        // agents from overlapping anyway.
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
        if (optimizeVisibility) p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
        // Avoidance steers a walking agent round the others near it. The last stretch goes
        // straight: avoidance weighs the mesh's edge as a wall and would hold an agent off
        // a goal that lies near it. The crowd still keeps agents from overlapping there,
        // as it does for those standing.
        const bool walking = a->hasPath_ && !a->arrived_;
        if (walking && crowded && a->remaining_ >= kStraightFinish) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = 0;
        p.separationWeight = 0.f;
        p.queryFilterType = 0;
        return p;
    }

    static float ObstacleRadius(const NavMeshObstacle* o) {
        Vec3 corners[4];
        float y0, y1;
        o->Footprint(corners, y0, y1);
        const Vec3 c = (corners[0] + corners[2]) * 0.5f;
        return std::max(glm::distance(Vec3(c.x, 0, c.z), Vec3(corners[0].x, 0, corners[0].z)), 0.01f);
    }

    void InitCrowd() {
        int needed = static_cast<int>(agents.size() + obstacles.size()) + 1;
        while (capacity < needed) capacity *= 2;
        float maxRadius = settings().agentRadius;
        for (const NavMeshAgent* a : agents) maxRadius = std::max(maxRadius, a->radius);
        for (const NavMeshObstacle* o : obstacles)
            if (!o->carving) maxRadius = std::max(maxRadius, ObstacleRadius(o));
        crowd.reset(dtAllocCrowd());
        if (!crowd || !crowd->init(capacity, maxRadius, mesh.get())) {
            Log::Error("navigation: the crowd cannot be set up");
            crowd.reset();
            return;
        }
        dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
        avoid.velBias = 0.5f;
        avoid.adaptiveDivs = 5;
        avoid.adaptiveRings = 2;
        // One refinement step: people at walking pace need no finer velocity choice.
        avoid.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &avoid);
        crowd->getEditableFilter(0)->setIncludeFlags(kWalkableFlag);
        for (NavMeshObstacle* o : obstacles)
            if (!o->carving) AddObstacle(o);
        for (NavMeshAgent* a : agents) {
            if (!AddAgent(a, false)) continue;
            // The mesh changed under it: walk the new way to the same place.
            if (a->hasPath_ && !a->arrived_) {
                NavMeshPath p;
                if (CalculatePath(Position(a), a->destination_, p, -1)) ApplyPath(a, p);
                else ClearPath(a);
            }
        }
    }

    bool Nearest(const Vec3& p, const Vec3& ext, dtPolyRef& ref, Vec3& out) const {
        ref = 0;
        if (!query) return false;
        float nearest[3];
        if (dtStatusFailed(query->findNearestPoly(&p.x, &ext.x, &filter, &ref, nearest)) || !ref) return false;
        out = Vec3(nearest[0], nearest[1], nearest[2]);
        return true;
    }

    Vec3 AgentExtents() const { return {2.f, settings().agentHeight, 2.f}; }

    bool AddAgent(NavMeshAgent* a, bool mayGrow = true) {
        if (!crowd) return false;
        dtPolyRef ref;
        Vec3 at;
        if (!Nearest(a->transform()->position(), AgentExtents(), ref, at)) return false;
        const dtCrowdAgentParams p = AgentParams(a);
        int idx = crowd->addAgent(&at.x, &p);
        if (idx < 0 && mayGrow) {
            capacity *= 2;
            InitCrowd();  // re-adds every agent, this one included
            return a->crowdIndex_ >= 0;
        }
        if (idx < 0) return false;
        a->crowdIndex_ = idx;
        if (a->updatePosition) a->transform()->SetPosition(at);
        a->sig_ = a->transform()->HierarchySignature();
        return true;
    }

    void RemoveAgent(NavMeshAgent* a) {
        if (crowd && a->crowdIndex_ >= 0) crowd->removeAgent(a->crowdIndex_);
        a->crowdIndex_ = -1;
    }

    void AddObstacle(NavMeshObstacle* o) {
        ObstacleState& st = obstacleState[o];
        if (!crowd || st.crowdIndex >= 0) return;
        Vec3 corners[4];
        float y0, y1;
        o->Footprint(corners, y0, y1);
        dtCrowdAgentParams p{};
        p.radius = ObstacleRadius(o);
        p.height = std::max(y1 - y0, 0.1f);
        p.collisionQueryRange = p.radius * 4.f;
        p.pathOptimizationRange = 0;
        p.updateFlags = 0;
        const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        dtPolyRef ref;
        Vec3 at;
        if (!Nearest(Vec3(centre.x, y0, centre.z), Vec3(p.radius + 1.f, p.height, p.radius + 1.f), ref, at)) return;
        at = Vec3(centre.x, at.y, centre.z);
        st.crowdIndex = crowd->addAgent(&at.x, &p);
        st.pinnedPos = at;
        st.pinnedRef = ref;
    }

    void RemoveObstacle(NavMeshObstacle* o) {
        auto it = obstacleState.find(o);
        if (it == obstacleState.end()) return;
        if (crowd && it->second.crowdIndex >= 0) crowd->removeAgent(it->second.crowdIndex);
        it->second.crowdIndex = -1;
    }

    // A standing obstacle stays where its object is, whatever the crowd pushed.
    void PinObstacles() {
        for (NavMeshObstacle* o : obstacles) {
            const ObstacleState& st = obstacleState[o];
            if (st.crowdIndex < 0) continue;
            dtCrowdAgent* ag = crowd->getEditableAgent(st.crowdIndex);
            dtVcopy(ag->npos, &st.pinnedPos.x);
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
        }
    }

    Vec3 Position(const NavMeshAgent* a) const {
        if (crowd && a->crowdIndex_ >= 0) {
            const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex_);
            return {ag->npos[0], ag->npos[1], ag->npos[2]};
        }
        return a->transform()->position();
    }

    float Remaining(dtCrowdAgent* ag) {
        float verts[32 * 3];
        unsigned char flags[32];
        dtPolyRef polys[32];
        const int n = ag->corridor.findCorners(verts, flags, polys, 32, query.get(), &filter);
        Vec3 prev(ag->npos[0], ag->npos[1], ag->npos[2]);
        float d = 0;
        for (int i = 0; i < n; ++i) {
            const Vec3 v(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
            d += glm::distance(prev, v);
            prev = v;
        }
        const float* target = ag->corridor.getTarget();
        if (n == 0 || (n == 32 && !(flags[n - 1] & DT_STRAIGHTPATH_END)))
            d += glm::distance(prev, Vec3(target[0], target[1], target[2]));
        return d;
    }

    // The same, from the corners the crowd has just found for the agent when they reach the
    // end of its path (as they do on the last stretch), without looking for them again.
    float RemainingAfterUpdate(dtCrowdAgent* ag) {
        const int n = ag->ncorners;
        if (n == 0 || !(ag->cornerFlags[n - 1] & DT_STRAIGHTPATH_END)) return Remaining(ag);
        Vec3 prev(ag->npos[0], ag->npos[1], ag->npos[2]);
        float d = 0;
        for (int i = 0; i < n; ++i) {
            const Vec3 v(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
            d += glm::distance(prev, v);
            prev = v;
        }
        return d;
    }

    // ---- queries -----------------------------------------------------------------------

    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path, int areaMask) {
        path.ClearCorners();
        EnsureMesh();
        if (!query || !(areaMask & 1)) return false;
        const Vec3 ext = AgentExtents();
        dtPolyRef startRef, endRef;
        Vec3 start, end;
        if (!Nearest(from, ext, startRef, start) || !Nearest(to, ext, endRef, end)) return false;
        std::vector<dtPolyRef> polys(kMaxPathPolys);
        int npolys = 0;
        const dtStatus st =
            query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &npolys, kMaxPathPolys);
        if (dtStatusFailed(st) || npolys == 0) return false;
        polys.resize(static_cast<size_t>(npolys));
        const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys.back() != endRef;
        Vec3 goal = end;
        if (partial) {
            float closest[3];
            if (dtStatusSucceed(query->closestPointOnPoly(polys.back(), &end.x, closest, nullptr)))
                goal = Vec3(closest[0], closest[1], closest[2]);
        }
        std::vector<float> straight(kMaxCorners * 3);
        int ncorners = 0;
        query->findStraightPath(&start.x, &goal.x, polys.data(), npolys, straight.data(), nullptr, nullptr, &ncorners,
                                kMaxCorners);
        for (int i = 0; i < ncorners; ++i)
            path.corners.emplace_back(straight[static_cast<size_t>(i * 3)], straight[static_cast<size_t>(i * 3 + 1)],
                                      straight[static_cast<size_t>(i * 3 + 2)]);
        path.polys_.assign(polys.begin(), polys.end());
        path.end_ = goal;
        path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
        return true;
    }

    bool ApplyPath(NavMeshAgent* a, const NavMeshPath& given) {
        if (given.status == NavMeshPathStatus::PathInvalid || given.polys_.empty()) return false;
        EnsureMesh();
        if (a->crowdIndex_ < 0 && !AddAgent(a)) return false;
        NavMeshPath path = given;
        dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
        // The corridor has to start where the agent stands; a path from elsewhere is redone.
        dtPolyRef here;
        Vec3 at;
        if (Nearest(Position(a), AgentExtents(), here, at) && here != path.polys_.front())
            if (!CalculatePath(Position(a), given.end_, path, -1)) return false;
        ag->corridor.reset(path.polys_.front(), ag->npos);
        ag->corridor.setCorridor(&path.end_.x, path.polys_.data(), static_cast<int>(path.polys_.size()));
        ag->targetState = DT_CROWDAGENT_TARGET_VALID;
        ag->targetRef = path.polys_.back();
        dtVcopy(ag->targetPos, &path.end_.x);
        ag->targetPathqRef = DT_PATHQ_INVALID;
        ag->targetReplan = false;
        ag->targetReplanTime = 0;
        ag->partial = path.status == NavMeshPathStatus::PathPartial;
        a->path_ = path;
        a->hasPath_ = true;
        a->arrived_ = false;
        a->pathStatus_ = path.status;
        a->remaining_ = Remaining(ag);
        return true;
    }

    void ClearPath(NavMeshAgent* a) {
        if (crowd && a->crowdIndex_ >= 0) {
            crowd->resetMoveTarget(a->crowdIndex_);
            dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
            dtVset(ag->vel, 0, 0, 0);
        }
        a->hasPath_ = false;
        a->arrived_ = false;
        a->remaining_ = 0;
        a->velocity_ = Vec3(0);
        a->path_.ClearCorners();
    }

    // ---- frame -------------------------------------------------------------------------

    void CheckCarvers() {
        for (NavMeshObstacle* o : obstacles) {
            ObstacleState& st = obstacleState[o];
            if (o->carving != st.carvedAtBuild) {
                dirty = true;
                continue;
            }
            if (!o->carving) continue;
            const Transform* t = o->transform();
            if (glm::distance(t->position(), st.builtPos) > o->carvingMoveThreshold ||
                math::Angle(t->rotation(), st.builtRot) > 1.f)
                dirty = true;
        }
    }

    void Update(float dt) {
        CheckCarvers();
        EnsureMesh();
        if (!crowd || !(dt > 0)) return;
        const auto snapshot = agents;
        for (NavMeshAgent* a : snapshot) {
            if (a->crowdIndex_ < 0 && !AddAgent(a)) continue;
            if (a->transform()->HierarchySignature() != a->sig_) {
                // Someone put it elsewhere: it goes on from there.
                const bool had = a->hasPath_ && !a->arrived_;
                const Vec3 goal = a->destination_;
                RemoveAgent(a);
                if (!AddAgent(a)) {
                    a->hasPath_ = false;
                    continue;
                }
                if (had) {
                    NavMeshPath p;
                    if (CalculatePath(Position(a), goal, p, -1)) ApplyPath(a, p);
                }
            }
            const bool optimize = (frame + a->crowdIndex_) % kVisibilityOptimizationFrames == 0;
            // Alone in its aisle at the last update: nobody to steer round.
            const bool crowded = crowd->getAgent(a->crowdIndex_)->nneis > 0;
            const dtCrowdAgentParams p = AgentParams(a, optimize, crowded);
            crowd->updateAgentParameters(a->crowdIndex_, &p);
        }
        ++frame;
        PinObstacles();
        crowd->update(dt, nullptr);
        PinObstacles();
        for (NavMeshAgent* a : snapshot) {
            if (!Alive(a) || a->crowdIndex_ < 0) continue;
            dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
            a->velocity_ = Vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
            if (a->hasPath_ && !a->arrived_) {
                a->remaining_ = RemainingAfterUpdate(ag);
                if (a->remaining_ <= std::max(a->stoppingDistance, kArrivalDistance) && !a->isStopped_) {
                    crowd->resetMoveTarget(a->crowdIndex_);
                    dtVset(ag->vel, 0, 0, 0);
                    dtVset(ag->dvel, 0, 0, 0);
                    dtVset(ag->nvel, 0, 0, 0);
                    a->velocity_ = Vec3(0);
                    a->arrived_ = true;
                }
            }
            Transform* t = a->transform();
            // A standing agent leaves its transform untouched, so nothing under it counts as moved.
            const Vec3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
            if (a->updatePosition && at != t->position()) t->SetPosition(at);
            const Vec3 flat(a->velocity_.x, 0, a->velocity_.z);
            if (a->updateRotation && glm::length(flat) > 0.1f)
                t->SetRotation(
                    math::RotateTowards(t->rotation(), math::LookRotation(glm::normalize(flat)), a->angularSpeed * dt));
            a->sig_ = t->HierarchySignature();
        }
    }

    void Draw() const {
        if (!mesh) return;
        const dtNavMesh& nm = *mesh;
        for (int i = 0; i < nm.getMaxTiles(); ++i) {
            const dtMeshTile* tile = nm.getTile(i);
            if (!tile || !tile->header) continue;
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& poly = tile->polys[p];
                for (int v = 0; v < poly.vertCount; ++v) {
                    const float* a = &tile->verts[poly.verts[v] * 3];
                    const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                    Debug::DrawLine({a[0], a[1], a[2]}, {b[0], b[1], b[2]}, Color::Cyan());
                }
            }
        }
        for (const NavMeshAgent* a : agents) {
            if (!a->hasPath_) continue;
            const auto& c = a->path_.corners;
            for (size_t i = 1; i < c.size(); ++i) Debug::DrawLine(c[i - 1], c[i], Color::Yellow());
        }
    }
};

// ---- NavMeshSystem -------------------------------------------------------------------------

NavMeshSystem::NavMeshSystem(Scene& scene) : impl_(std::make_unique<Impl>(scene, *this)) {}
NavMeshSystem::~NavMeshSystem() = default;

void NavMeshSystem::OnAfterRoutines(Scene&, float deltaTime) { UpdateAgents(deltaTime); }
void NavMeshSystem::UpdateAgents(float deltaTime) { impl_->Update(deltaTime); }

void NavMeshSystem::OnRender(Scene&) {
    if (debugDraw_) impl_->Draw();
}

void NavMeshSystem::OnComponentRemoved(Component* c) {
    if (auto* a = dynamic_cast<NavMeshAgent*>(c)) Unregister(a);
    else if (auto* o = dynamic_cast<NavMeshObstacle*>(c)) Unregister(o);
    else if (auto* s = dynamic_cast<NavMeshSurface*>(c)) Unregister(s);
}

bool NavMeshSystem::Rebuild() { return impl_->Rebuild(); }
bool NavMeshSystem::HasNavMesh() const { return impl_->mesh != nullptr; }
const dtCrowd* NavMeshSystem::crowd() const { return impl_->crowd.get(); }

int NavMeshSystem::PolygonCount() const {
    if (!impl_->mesh) return 0;
    int n = 0;
    const dtNavMesh& nm = *impl_->mesh;
    for (int i = 0; i < nm.getMaxTiles(); ++i)
        if (const dtMeshTile* t = nm.getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

bool NavMeshSystem::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path, int areaMask) {
    return impl_->CalculatePath(from, to, path, areaMask);
}

bool NavMeshSystem::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    impl_->EnsureMesh();
    if (!impl_->query || !(areaMask & 1) || !(maxDistance > 0)) return false;
    dtPolyRef ref;
    Vec3 at;
    if (!impl_->Nearest(source, Vec3(maxDistance), ref, at)) return false;
    const float d = glm::distance(source, at);
    if (d > maxDistance) return false;
    hit.position = at;
    hit.distance = d;
    hit.hit = true;
    return true;
}

void NavMeshSystem::Register(NavMeshSurface* s) {
    if (std::find(impl_->surfaces.begin(), impl_->surfaces.end(), s) != impl_->surfaces.end()) return;
    impl_->surfaces.push_back(s);
    impl_->dirty = true;
}

void NavMeshSystem::Unregister(NavMeshSurface* s) {
    auto& v = impl_->surfaces;
    if (std::find(v.begin(), v.end(), s) == v.end()) return;
    std::erase(v, s);
    impl_->dirty = true;
}

void NavMeshSystem::Register(NavMeshObstacle* o) {
    auto& v = impl_->obstacles;
    if (std::find(v.begin(), v.end(), o) != v.end()) return;
    v.push_back(o);
    Impl::ObstacleState& st = impl_->obstacleState[o];
    st.carvedAtBuild = false;
    if (o->carving) impl_->dirty = true;
    else impl_->AddObstacle(o);
}

void NavMeshSystem::Unregister(NavMeshObstacle* o) {
    auto& v = impl_->obstacles;
    if (std::find(v.begin(), v.end(), o) == v.end()) return;
    const bool carved = impl_->obstacleState[o].carvedAtBuild;
    impl_->RemoveObstacle(o);
    impl_->obstacleState.erase(o);
    std::erase(v, o);
    if (carved) impl_->dirty = true;
}

void NavMeshSystem::Register(NavMeshAgent* a) {
    auto& v = impl_->agents;
    if (std::find(v.begin(), v.end(), a) != v.end()) return;
    v.push_back(a);
    // Before the first build the agent joins when the mesh is made.
    if (impl_->crowd) impl_->AddAgent(a);
}

void NavMeshSystem::Unregister(NavMeshAgent* a) {
    auto& v = impl_->agents;
    if (std::find(v.begin(), v.end(), a) == v.end()) return;
    impl_->RemoveAgent(a);
    a->hasPath_ = false;
    std::erase(v, a);
}

bool NavMeshSystem::CalculatePathFor(NavMeshAgent* a, const Vec3& target, NavMeshPath& path) {
    impl_->EnsureMesh();
    return impl_->CalculatePath(impl_->Position(a), target, path, -1);
}

bool NavMeshSystem::ApplyPath(NavMeshAgent* a, const NavMeshPath& path) { return impl_->ApplyPath(a, path); }
void NavMeshSystem::ClearPath(NavMeshAgent* a) { impl_->ClearPath(a); }

bool NavMeshSystem::Warp(NavMeshAgent* a, const Vec3& position) {
    impl_->EnsureMesh();
    dtPolyRef ref;
    Vec3 at;
    if (!impl_->Nearest(position, impl_->AgentExtents(), ref, at)) return false;
    impl_->ClearPath(a);
    impl_->RemoveAgent(a);
    a->transform()->SetPosition(position);
    return impl_->AddAgent(a);
}

}  // namespace engine
