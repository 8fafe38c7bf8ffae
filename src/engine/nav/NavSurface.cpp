/*
 * Turns a flat rectangle of ground into a navigation mesh with Recast, loads it into Detour and
 * runs a crowd of agents on it. The mesh comes first, then the query and the crowd that point to
 * it, and the surface counts as built once the crowd exists. Enabled surfaces share a list whose
 * newest built entry takes in agents without a crowd. A step reads the agents' transforms, moves
 * the crowd, resolves overlaps and writes positions back last.
 */
#include "engine/nav/NavSurface.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/PlatformLog.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

// The default dtQueryFilter accepts a polygon only if it shares a flag bit with the filter, so
// this has to be non-zero for searches to find the ground.
constexpr unsigned short WalkableFlag = 1;

std::vector<NavSurface*>& ActiveSurfaces() {
    static std::vector<NavSurface*> surfaces;
    return surfaces;
}

void ReportBuildProblem(std::string_view problem) {
    PlatformLog::ClassMessage(LogType::Error, "NavSurface", fmt::format("BuildRectangle: {0}", problem));
}

template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// The crowd's four avoidance qualities, from cheap to careful (the sampling pattern of Detour's own demo).
void ConfigureAvoidance(dtCrowd& crowd) {
    // Starts from slot 0 as the crowd's init filled it, so the fields not set below keep Detour's
    // defaults; the crowd must therefore be initialised first.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    const unsigned char levels[4][3] = {{5, 1, 1}, {5, 2, 1}, {7, 2, 2}, {7, 2, 3}}; // divs, rings, depth
    for (int i = 0; i < 4; ++i) {
        params.velBias = 0.5f;
        params.adaptiveDivs = levels[i][0];
        params.adaptiveRings = levels[i][1];
        params.adaptiveDepth = levels[i][2];
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

/// The crowd derives its neighbour cells (three times the radius it is given) and nothing else this
/// surface relies on from the radius passed at start; the search extents come from `PlacementExtents`.
float CrowdRadiusForCellSize(const NavBuildSettings& settings) {
    const float cell =
        settings.neighbourCellSize > 0.0f ? settings.neighbourCellSize : 3.0f * settings.maxAgentRadius;
    return cell / 3.0f;
}

} // namespace

Vector3 NavSurface::PlacementExtents() const {
    const float radius = settings_.maxAgentRadius;
    return {radius * 2.0f, radius * 1.5f, radius * 2.0f};
}

void NavSurface::NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavSurface::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}
void NavSurface::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() {
    Unhook();
    DetachAllAgents();
}

// Searches from the newest entry backwards and passes over surfaces without a crowd, so enabling
// an unbuilt surface does not hide an older built one.
NavSurface* NavSurface::Active() {
    const auto& surfaces = ActiveSurfaces();
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
        if ((*it)->isBuilt()) {
            return *it;
        }
    }
    return nullptr;
}

void NavSurface::OnEnable() {
    ActiveSurfaces().push_back(this);
    runtime_ = Runtime::Current();
    if (runtime_ != nullptr) {
        hook_ = runtime_->AddFrameHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
    }
}

// The mesh and the crowd stay, so the surface can be enabled again without a rebuild.
void NavSurface::OnDisable() {
    Unhook();
    DetachAllAgents();
}

void NavSurface::Unhook() {
    auto& surfaces = ActiveSurfaces();
    surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), this), surfaces.end());
    // The token belongs to the runtime that gave it, so it is handed back only while that same
    // runtime is current.
    if (runtime_ != nullptr && Runtime::Current() == runtime_) {
        runtime_->RemoveFrameHook(hook_);
    }
    runtime_ = nullptr;
    hook_ = {};
}

void NavSurface::DetachAllAgents() {
    for (NavMeshAgent* agent : NavMeshAgent::EnabledAgents()) {
        // An agent that holds a crowd index while its reference yields null is detached as well,
        // since Step attaches only agents with a negative index.
        if (agent->surface_.Get() == this || (agent->crowdIndex_ >= 0 && agent->surface_.Get() == nullptr)) {
            agent->Detach();
        }
    }
}

bool NavSurface::BuildRectangle(Vector3 centre, Vector2 size, const NavBuildSettings& settings) {
    // Written as negated comparisons so that NaN is refused too. A refusal here keeps the earlier
    // build, whereas a failure further down leaves the surface unbuilt.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !(settings.cellSize > 0.0f) ||
        !(settings.cellHeight > 0.0f)) {
        ReportBuildProblem("the size and the cell sizes must be above 0");
        return false;
    }
    // Agents leave while their crowd still exists; then the crowd and the query go before the
    // mesh, because both keep pointers to it.
    DetachAllAgents();
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    settings_ = settings;

    const float hx = size.x * 0.5f;
    const float hz = size.y * 0.5f;
    // The corners are ordered so that both triangles face up (+y); with the opposite winding the
    // slope test would mark neither as walkable. size.y runs along world z.
    const float verts[] = {centre.x - hx, centre.y, centre.z - hz, centre.x - hx, centre.y, centre.z + hz,
                           centre.x + hx, centre.y, centre.z + hz, centre.x + hx, centre.y, centre.z - hz};
    const int tris[] = {0, 1, 2, 0, 2, 3};

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Sizes become whole cells, with height and radius rounded up and climb rounded down. With
    // cells 0.25 wide and 0.2 high, a radius of 0.6 gives 3 cells, a height of 1.9 gives 10 and a
    // climb of 0.5 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    // Flat ground has no height range of its own, so y is replaced below by about ten cells each
    // way. The ground then lies 9.99 cells above the grid's floor and fills voxel 9 to 10; at
    // exactly 10 it would fill 10 to 11.
    rcCalcBounds(verts, 4, cfg.bmin, cfg.bmax);
    // The ground sits just below a cell boundary, so that the voxel tops (and with them the surface
    // heights) come out at the ground's own height instead of one cell above it.
    cfg.bmin[1] = centre.y - 10.0f * cfg.ch + 0.01f * cfg.ch;
    cfg.bmax[1] = centre.y + 10.0f * cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    // Zero is Recast's null area. The marking call below only sets the triangles that are flat
    // enough, so the others must already hold it.
    unsigned char areas[2] = {0, 0};
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        ReportBuildProblem("out of memory for the height field");
        return false;
    }
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, 4, tris, 2, areas);
    if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *solid, cfg.walkableClimb)) {
        ReportBuildProblem("could not rasterize the ground");
        return false;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    ContourSet contours(rcAllocContourSet());
    PolyMesh poly(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    // Each build step reads what earlier ones wrote, and the chain stops at the first failure.
    // Erosion comes before the regions so that the mesh keeps an agent's radius away from the
    // edge; a very narrow rectangle ends with no polygons.
    if (!chf || !contours || !poly || !detail ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        ReportBuildProblem("Recast could not build the polygon mesh");
        return false;
    }
    if (poly->npolys == 0) {
        ReportBuildProblem(fmt::format("nothing walkable remains of a {0} x {1} rectangle", size.x, size.y));
        return false;
    }
    for (int i = 0; i < poly->npolys; ++i) {
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts given to Recast above.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    // The block holds copies of the polygon data. It is ours to free until init succeeds with
    // DT_TILE_FREE_DATA, which hands it to the mesh.
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        ReportBuildProblem("Detour could not create the navigation data");
        return false;
    }
    mesh_.reset(dtAllocNavMesh());
    if (!mesh_ || dtStatusFailed(mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        mesh_.reset();
        ReportBuildProblem("Detour could not load the navigation data");
        return false;
    }
    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    // All three are dropped together on failure, because isBuilt looks at the crowd alone and
    // SamplePosition at the query alone. 2048 caps the nodes of a search.
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 2048)) || !crowd_ ||
        !crowd_->init(settings.maxAgents, CrowdRadiusForCellSize(settings), mesh_.get())) {
        crowd_.reset();
        query_.reset();
        mesh_.reset();
        ReportBuildProblem("Detour could not start the crowd");
        return false;
    }
    ConfigureAvoidance(*crowd_);
    return true;
}

std::optional<Vector3> NavSurface::SamplePosition(Vector3 position, float maxDistance) const {
    if (!query_) {
        return std::nullopt;
    }
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const float point[3] = {position.x, position.y, position.z};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    // The search succeeds even with nothing in the box, then leaving ref at 0 and nearest unset,
    // so both are tested.
    if (dtStatusFailed(query_->findNearestPoly(point, extents, &filter, &ref, nearest)) || ref == 0) {
        return std::nullopt;
    }
    const Vector3 result{nearest[0], nearest[1], nearest[2]};
    // The box reaches further at its corners than the distance allows: with a limit of 1, a point
    // off by 1 on all three axes is about 1.73 away and is refused.
    if (Vector3::Distance(result, position) > maxDistance) {
        return std::nullopt;
    }
    return result;
}

void NavSurface::Step(float deltaTime) {
    if (!crowd_ || !(deltaTime > 0.0f)) {
        return;
    }
    // Copy: attaching never changes the list, but an agent's code could enable or disable others.
    stepAgents_ = NavMeshAgent::EnabledAgents();
    const std::vector<NavMeshAgent*>& agents = stepAgents_;
    const bool active = Active() == this;
    for (NavMeshAgent* agent : agents) {
        // Only the active surface takes in agents, but another one goes on moving those it has. An
        // agent whose index stays negative is tried again at the next step.
        if (agent->crowdIndex_ < 0) {
            if (active) {
                agent->Attach(*this);
            }
        } else if (agent->surface_.Get() == this) {
            agent->SyncFromTransform();
        }
    }
    crowd_->update(deltaTime, nullptr);
    // The crowd keeps apart only the neighbours it found; this catches every overlap it left behind.
    overlaps_.Resolve(*crowd_, *query_);
    // Tested afresh, because an agent may have joined in the first loop or lost its place since.
    for (NavMeshAgent* agent : agents) {
        if (agent->crowdIndex_ >= 0 && agent->surface_.Get() == this) {
            agent->AfterCrowdStep();
        }
    }
}

} // namespace Engine
