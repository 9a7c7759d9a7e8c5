#include "engine/navigation/NavMeshCrowd.h"

#include <algorithm>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace engine {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kStraightFinish = 0.6f;
// How often an agent straightens its corridor by sight: each agent on one frame of this
// many, the agents spread over them. A walker at shop speed moves a few centimetres a
// frame, so the corridor stays as good while the cost drops.
constexpr int kVisibilityOptimizationFrames = 4;

dtCrowdAgentParams AgentParams(const NavMeshAgent* a, bool walking, float remaining, bool optimizeVisibility,
                               bool crowded) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a->radius, 0.01f);
    p.height = std::max(a->height, 0.01f);
    p.maxAcceleration = std::max(a->acceleration, 0.f);
    p.maxSpeed = a->isStopped() ? 0.f : std::max(a->speed, 0.f);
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
    if (walking && crowded && remaining >= kStraightFinish) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 0.f;
    p.queryFilterType = 0;
    return p;
}

}  // namespace

void NavMeshCrowd::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavMeshCrowd::NavMeshCrowd() = default;
NavMeshCrowd::~NavMeshCrowd() = default;

bool NavMeshCrowd::Reset(dtNavMesh* mesh, const dtNavMeshQuery* query, const dtQueryFilter* filter, int capacity,
                         float maxAgentRadius) {
    Clear();
    query_ = query;
    filter_ = filter;
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, maxAgentRadius, mesh)) {
        Log::Error("navigation: the crowd cannot be set up");
        crowd_.reset();
        return false;
    }
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    // One refinement step: people at walking pace need no finer velocity choice.
    avoid.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    crowd_->getEditableFilter(0)->setIncludeFlags(NavMeshBuilder::kWalkableFlag);
    return true;
}

void NavMeshCrowd::Clear() {
    crowd_.reset();
    for (auto& [o, st] : obstacles_) st.index = -1;
}

bool NavMeshCrowd::Add(NavMeshAgent* a, const Vec3& at) {
    if (!crowd_) return false;
    const dtCrowdAgentParams p = AgentParams(a, a->hasPath_ && !a->arrived_, a->remaining_, true, true);
    const int idx = crowd_->addAgent(&at.x, &p);
    if (idx < 0) return false;
    a->crowdIndex_ = idx;
    if (a->updatePosition) a->transform()->SetPosition(at);
    a->sig_ = a->transform()->HierarchySignature();
    return true;
}

void NavMeshCrowd::Remove(NavMeshAgent* a) {
    if (crowd_ && a->crowdIndex_ >= 0) crowd_->removeAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
}

void NavMeshCrowd::AddObstacle(NavMeshObstacle* o, const Vec3& at, float radius, float height) {
    Obstacle& st = obstacles_[o];
    if (!crowd_ || st.index >= 0) return;
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.collisionQueryRange = p.radius * 4.f;
    p.pathOptimizationRange = 0;
    p.updateFlags = 0;
    st.index = crowd_->addAgent(&at.x, &p);
    st.pinned = at;
}

void NavMeshCrowd::RemoveObstacle(NavMeshObstacle* o) {
    auto it = obstacles_.find(o);
    if (it == obstacles_.end()) return;
    if (crowd_ && it->second.index >= 0) crowd_->removeAgent(it->second.index);
    it->second.index = -1;
}

// A standing obstacle stays where its object is, whatever the crowd pushed.
void NavMeshCrowd::PinObstacles() {
    for (const auto& [o, st] : obstacles_) {
        if (st.index < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(st.index);
        dtVcopy(ag->npos, &st.pinned.x);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
    }
}

Vec3 NavMeshCrowd::Position(const NavMeshAgent* a) const {
    if (crowd_ && a->crowdIndex_ >= 0) {
        const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
        return {ag->npos[0], ag->npos[1], ag->npos[2]};
    }
    return a->transform()->position();
}

float NavMeshCrowd::Remaining(dtCrowdAgent& ag) const {
    float verts[32 * 3];
    unsigned char flags[32];
    dtPolyRef polys[32];
    const int n = ag.corridor.findCorners(verts, flags, polys, 32, const_cast<dtNavMeshQuery*>(query_), filter_);
    Vec3 prev(ag.npos[0], ag.npos[1], ag.npos[2]);
    float d = 0;
    for (int i = 0; i < n; ++i) {
        const Vec3 v(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
        d += glm::distance(prev, v);
        prev = v;
    }
    const float* target = ag.corridor.getTarget();
    if (n == 0 || (n == 32 && !(flags[n - 1] & DT_STRAIGHTPATH_END)))
        d += glm::distance(prev, Vec3(target[0], target[1], target[2]));
    return d;
}

// The same, from the corners the crowd has just found for the agent when they reach the
// end of its path (as they do on the last stretch), without looking for them again.
float NavMeshCrowd::RemainingAfterUpdate(dtCrowdAgent& ag) const {
    const int n = ag.ncorners;
    if (n == 0 || !(ag.cornerFlags[n - 1] & DT_STRAIGHTPATH_END)) return Remaining(ag);
    Vec3 prev(ag.npos[0], ag.npos[1], ag.npos[2]);
    float d = 0;
    for (int i = 0; i < n; ++i) {
        const Vec3 v(ag.cornerVerts[i * 3], ag.cornerVerts[i * 3 + 1], ag.cornerVerts[i * 3 + 2]);
        d += glm::distance(prev, v);
        prev = v;
    }
    return d;
}

void NavMeshCrowd::Follow(NavMeshAgent* a, const NavMeshPath& path) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a->crowdIndex_);
    ag->corridor.reset(path.polys_.front(), ag->npos);
    ag->corridor.setCorridor(&path.end_.x, path.polys_.data(), static_cast<int>(path.polys_.size()));
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetRef = path.polys_.back();
    dtVcopy(ag->targetPos, &path.end_.x);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->partial = path.status == NavMeshPathStatus::PathPartial;
    a->remaining_ = Remaining(*ag);
}

void NavMeshCrowd::Halt(NavMeshAgent* a) {
    if (!crowd_ || a->crowdIndex_ < 0) return;
    crowd_->resetMoveTarget(a->crowdIndex_);
    dtVset(crowd_->getEditableAgent(a->crowdIndex_)->vel, 0, 0, 0);
}

void NavMeshCrowd::Step(const std::vector<NavMeshAgent*>& agents, float dt) {
    for (NavMeshAgent* a : agents) {
        if (a->crowdIndex_ < 0) continue;
        const bool optimize = (frame_ + a->crowdIndex_) % kVisibilityOptimizationFrames == 0;
        // Alone in its aisle at the last update: nobody to steer round.
        const bool crowded = crowd_->getAgent(a->crowdIndex_)->nneis > 0;
        const dtCrowdAgentParams p = AgentParams(a, a->hasPath_ && !a->arrived_, a->remaining_, optimize, crowded);
        crowd_->updateAgentParameters(a->crowdIndex_, &p);
    }
    ++frame_;
    PinObstacles();
    crowd_->update(dt, nullptr);
    PinObstacles();
    for (NavMeshAgent* a : agents) {
        if (!Alive(a) || a->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(a->crowdIndex_);
        a->velocity_ = Vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
        if (a->hasPath_ && !a->arrived_) {
            a->remaining_ = RemainingAfterUpdate(*ag);
            if (a->remaining_ <= std::max(a->stoppingDistance, kArrivalDistance) && !a->isStopped()) {
                crowd_->resetMoveTarget(a->crowdIndex_);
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

}  // namespace engine
