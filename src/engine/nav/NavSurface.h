#pragma once

#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/nav/CrowdOverlapResolver.h"
#include "engine/nav/NavBuildSettings.h"

#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace Engine {

class NavMeshAgent;
class Runtime;

/// The walkable ground that agents move on, built with Recast, and the crowd of agents on it (DetourCrowd).
/// While enabled and built it is the active surface: enabled agents join its crowd, and every fixed step
/// it moves the crowd, pushes apart agents that ended up overlapping, and writes the agents' positions
/// back to their transforms.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    /// The most recently enabled built surface, or nullptr.
    static NavSurface* Active();

    /// Builds the surface from a flat rectangle of ground: `size` is the extent along world x and z around
    /// `centre`. Agents already on an earlier build rejoin at their positions. False (logged) when nothing
    /// walkable results.
    bool BuildRectangle(Vector3 centre, Vector2 size, const NavBuildSettings& settings = {});
    bool isBuilt() const { return crowd_ != nullptr; }

    /// The nearest point of the surface within `maxDistance` of `position`.
    std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance) const;

    /// Moves the crowd by `deltaTime` seconds and writes the agents back. The fixed-step hook calls it.
    void Step(float deltaTime);

    /// Half size of the box searched around a point for the nearest surface spot (agents joining,
    /// destinations).
    Vector3 PlacementExtents() const;

    dtCrowd* crowd() const { return crowd_.get(); }
    dtNavMeshQuery* query() const { return query_.get(); }
    const NavBuildSettings& settings() const { return settings_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct NavMeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    void DetachAllAgents();
    void Unhook();

    NavBuildSettings settings_;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    Runtime* runtime_ = nullptr;
    FrameHookToken hook_;
    std::vector<NavMeshAgent*> stepAgents_; ///< Kept between steps so a step allocates nothing.
    CrowdOverlapResolver overlaps_;
};

} // namespace Engine
