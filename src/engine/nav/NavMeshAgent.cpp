#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavSurface.h"
#include "engine/platform/PlatformLog.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

/// Distance at which an agent with no stopping distance counts as arrived; the crowd slows down near the
/// goal and would otherwise creep towards it for a long time.
constexpr float ArrivalTolerance = 0.02f;
constexpr float MovedEpsilonSqr = 1e-6f;
/// Half width of the first, narrow search for the surface under a point.
constexpr float NarrowSearchHalfWidth = 0.25f;
/// Neighbour search range of a walking agent, in its radii: the agents it steers around. The crowd keeps
/// only a few neighbours anyway, and a wider range costs time in crowded fights. Agents the search misses
/// in a dense pack are still kept from overlapping after each step (CrowdOverlapResolver).
constexpr float WalkingQueryRangeInRadii = 6.0f;
/// A standing agent looks only for agents that can overlap it (up to twice its own radius).
constexpr float StandingQueryRangeInRadii = 3.0f;

std::vector<NavMeshAgent*>& MutableEnabledAgents() {
    static std::vector<NavMeshAgent*> agents;
    return agents;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

struct SurfacePoint {
    dtPolyRef ref = 0;
    Vector3 position;
};

std::optional<SurfacePoint> FindNearest(const NavSurface& surface, Vector3 position) {
    const float point[3] = {position.x, position.y, position.z};
    float nearest[3];
    SurfacePoint result;
    const Vector3 extents = surface.PlacementExtents();
    const dtQueryFilter* filter = surface.crowd()->getFilter(0);
    // Most points asked for stand on the surface already (other agents, places on the ground). A polygon
    // right under the point within climbing height is as near as any can be, and a narrow box finds it
    // without visiting every polygon of the wide one.
    const float narrowExtents[3] = {NarrowSearchHalfWidth, extents.y, NarrowSearchHalfWidth};
    bool overPolygon = false;
    if (dtStatusSucceed(surface.query()->findNearestPoly(point, narrowExtents, filter, &result.ref, nearest,
                                                         &overPolygon)) &&
        result.ref != 0 && overPolygon &&
        std::abs(nearest[1] - point[1]) <= surface.settings().agentMaxClimb) {
        result.position = ToVector(nearest);
        return result;
    }
    const float halfExtents[3] = {extents.x, extents.y, extents.z};
    if (dtStatusFailed(surface.query()->findNearestPoly(point, halfExtents, filter, &result.ref, nearest)) ||
        result.ref == 0) {
        return std::nullopt;
    }
    result.position = ToVector(nearest);
    return result;
}

} // namespace

const std::vector<NavMeshAgent*>& NavMeshAgent::EnabledAgents() {
    return MutableEnabledAgents();
}

NavMeshAgent::~NavMeshAgent() {
    Unregister();
}

void NavMeshAgent::OnEnable() {
    MutableEnabledAgents().push_back(this);
}

void NavMeshAgent::OnDisable() {
    Unregister();
}

void NavMeshAgent::Unregister() {
    Detach();
    auto& agents = MutableEnabledAgents();
    agents.erase(std::remove(agents.begin(), agents.end(), this), agents.end());
}

void NavMeshAgent::SetSpeed(float value) {
    speed_ = std::max(value, 0.0f);
    PushParameters();
}

void NavMeshAgent::SetAcceleration(float value) {
    acceleration_ = std::max(value, 0.0f);
    PushParameters();
}

void NavMeshAgent::SetRadius(float value) {
    radius_ = std::max(value, 0.0f);
    PushParameters();
}

void NavMeshAgent::SetHeight(float value) {
    height_ = std::max(value, 0.01f);
    PushParameters();
}

void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType value) {
    if (value == avoidance_) {
        return;
    }
    avoidance_ = value;
    PushParameters();
}

void NavMeshAgent::SetStraightApproach(bool value) {
    if (value == straightApproach_) {
        return;
    }
    straightApproach_ = value;
    PushParameters();
}

void NavMeshAgent::PushParameters() {
    NavSurface* surface = surface_.Get();
    if (crowdIndex_ < 0 || surface == nullptr) {
        return;
    }
    const bool avoids = avoidance_ != ObstacleAvoidanceType::NoObstacleAvoidance;
    dtCrowdAgentParams params{};
    params.radius = radius_;
    params.height = height_;
    params.maxAcceleration = acceleration_;
    params.maxSpeed = speed_;
    params.pathOptimizationRange = std::max(radius_ * 30.0f, 1.0f);
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 0;
    if (avoids && hasPath_ && straightApproach_) {
        params.collisionQueryRange = radius_ * StandingQueryRangeInRadii;
        params.separationWeight = 2.0f;
        params.updateFlags |= DT_CROWD_SEPARATION;
    } else if (avoids && hasPath_) {
        // A walking agent looks ahead for the agents it may meet within a couple of its own strides.
        params.collisionQueryRange = radius_ * WalkingQueryRangeInRadii;
        params.separationWeight = 2.0f;
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(avoidance_) - 1);
    } else if (avoids) {
        // A standing agent plans no velocity; it only needs the agents close enough to overlap it, so
        // that it is pushed aside rather than walked through.
        params.collisionQueryRange = radius_ * StandingQueryRangeInRadii;
    }
    // An agent that avoids nothing also has no neighbours to push against (query range 0).
    params.queryFilterType = 0;
    params.userData = this;
    surface->crowd()->updateAgentParameters(crowdIndex_, &params);
}

bool NavMeshAgent::Attach(NavSurface& surface) {
    if (!surface.isBuilt()) {
        return false;
    }
    const auto point = FindNearest(surface, transform().position());
    if (!point) {
        if (!notOnSurfaceReported_) {
            notOnSurfaceReported_ = true;
            PlatformLog::ClassMessage(
                LogType::Warning, "NavMeshAgent",
                fmt::format("'{0}' is not close enough to the navigation surface", name()));
        }
        return false;
    }
    dtCrowdAgentParams params{};
    params.radius = radius_;
    params.height = height_;
    params.pathOptimizationRange = 1.0f;
    const float position[3] = {point->position.x, point->position.y, point->position.z};
    const int index = surface.crowd()->addAgent(position, &params);
    if (index < 0) {
        PlatformLog::ClassMessage(LogType::Error, "NavMeshAgent",
                                  fmt::format("the crowd is full; '{0}' cannot join it", name()));
        return false;
    }
    surface_ = &surface;
    crowdIndex_ = index;
    hasPath_ = false;
    PushParameters();
    transform().SetPosition(point->position);
    lastWritten_ = point->position;
    return true;
}

void NavMeshAgent::Detach() {
    if (NavSurface* surface = surface_.Get();
        surface != nullptr && surface->crowd() != nullptr && crowdIndex_ >= 0) {
        surface->crowd()->removeAgent(crowdIndex_);
    }
    surface_ = nullptr;
    crowdIndex_ = -1;
    hasPath_ = false;
    destination_.reset();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (crowdIndex_ < 0 && isActiveAndEnabled()) {
        if (NavSurface* active = NavSurface::Active()) {
            Attach(*active);
        }
    }
    NavSurface* surface = surface_.Get();
    if (crowdIndex_ < 0 || surface == nullptr) {
        PlatformLog::ClassMessage(
            LogType::Error, "NavMeshAgent",
            fmt::format(
                "SetDestination can only be called on an active agent that has been placed on a navigation "
                "surface ('{0}')",
                name()));
        return false;
    }
    // Chasers ask for the same point every frame while their target stands still; asking again would
    // only throw away the path the crowd has already planned for it.
    if (hasPath_ && requestedTarget_ == target &&
        surface->crowd()->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID) {
        return true;
    }
    const auto point = FindNearest(*surface, target);
    if (!point) {
        return false;
    }
    const float position[3] = {point->position.x, point->position.y, point->position.z};
    if (!surface->crowd()->requestMoveTarget(crowdIndex_, point->ref, position)) {
        return false;
    }
    destination_ = point->position;
    requestedTarget_ = target;
    SetHasPath(true);
    return true;
}

void NavMeshAgent::ResetPath() {
    if (NavSurface* surface = surface_.Get(); surface != nullptr && crowdIndex_ >= 0) {
        surface->crowd()->resetMoveTarget(crowdIndex_);
    }
    destination_.reset();
    SetHasPath(false);
}

void NavMeshAgent::SetHasPath(bool value) {
    if (hasPath_ == value) {
        return;
    }
    hasPath_ = value;
    PushParameters();
}

float NavMeshAgent::remainingDistance() const {
    const NavSurface* surface = surface_.Get();
    if (!hasPath_ || surface == nullptr || crowdIndex_ < 0 || !destination_) {
        return 0.0f;
    }
    const dtCrowdAgent* agent = surface->crowd()->getAgent(crowdIndex_);
    Vector3 from = ToVector(agent->npos);
    float distance = 0.0f;
    for (int i = 0; i < agent->ncorners; ++i) {
        const Vector3 corner = ToVector(&agent->cornerVerts[i * 3]);
        distance += Vector3::Distance(from, corner);
        from = corner;
    }
    const bool reachesEnd =
        agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END);
    return reachesEnd ? distance : distance + Vector3::Distance(from, *destination_);
}

Vector3 NavMeshAgent::velocity() const {
    const NavSurface* surface = surface_.Get();
    if (surface == nullptr || crowdIndex_ < 0) {
        return Vector3::Zero();
    }
    return ToVector(surface->crowd()->getAgent(crowdIndex_)->vel);
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavSurface* surface = surface_.Get();
    if (surface == nullptr) {
        surface = NavSurface::Active();
    }
    if (surface == nullptr || !surface->isBuilt() || !FindNearest(*surface, position)) {
        return false;
    }
    Detach();
    transform().SetPosition(position);
    return isActiveAndEnabled() ? Attach(*surface) : true;
}

void NavMeshAgent::SyncFromTransform() {
    if (Vector3::SqrDistance(transform().position(), lastWritten_) <= MovedEpsilonSqr) {
        return;
    }
    NavSurface* surface = surface_.Get();
    const std::optional<Vector3> keep = destination();
    Detach();
    if (surface != nullptr && Attach(*surface) && keep) {
        SetDestination(*keep);
    }
}

void NavMeshAgent::AfterCrowdStep() {
    NavSurface* surface = surface_.Get();
    dtCrowdAgent* agent = surface->crowd()->getEditableAgent(crowdIndex_);
    const Vector3 position = ToVector(agent->npos);
    transform().SetPosition(position);
    lastWritten_ = position;
    if (!hasPath_) {
        return;
    }
    if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        ResetPath();
        return;
    }
    if (agent->targetState == DT_CROWDAGENT_TARGET_VALID &&
        remainingDistance() <= std::max(stoppingDistance_, ArrivalTolerance)) {
        ResetPath();
        dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
        dtVset(agent->dvel, 0.0f, 0.0f, 0.0f);
        dtVset(agent->nvel, 0.0f, 0.0f, 0.0f);
    }
}

} // namespace Engine
