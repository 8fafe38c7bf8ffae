#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/nav/ObstacleAvoidanceType.h"

#include <optional>
#include <vector>

namespace Engine {

class NavSurface;

/// Moves its object over the active navigation surface towards a destination, as one agent of the
/// surface's crowd: it accelerates up to its speed, steers around other agents with the chosen avoidance
/// quality, and stops once it is within its stopping distance of the destination (the path is then
/// cleared). Positions are written to the transform every fixed step; the rotation is left to the game's
/// own turning code, which reads angularSpeed. A switched-off agent leaves the crowd and stays where it is.
class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    float speed() const { return speed_; }
    void SetSpeed(float value);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float value);
    /// Degrees per second; not used by the agent itself.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float value) { angularSpeed_ = value; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float value) { stoppingDistance_ = value < 0.0f ? 0.0f : value; }
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType value);
    /// While set, a walking agent steers straight for its destination without sampling avoidance, keeping
    /// its close neighbours and separation (a chaser's last steps into a target that its avoidance treats as
    /// an obstacle in the way).
    bool straightApproach() const { return straightApproach_; }
    void SetStraightApproach(bool value);

    /// Asks for a path to the point of the surface nearest to `target`. False (logged) when the agent is
    /// not on a surface or the point is not on it.
    bool SetDestination(Vector3 target);
    /// The destination asked for last, while a path is followed.
    std::optional<Vector3> destination() const { return hasPath_ ? destination_ : std::nullopt; }
    /// Clears the path; the agent slows down where it is.
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    /// Distance left along the path; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    /// Moves the agent (and its transform) to the surface point nearest `position` without walking; the
    /// path is cleared. False when no surface point is near.
    bool Warp(Vector3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSurface;

    /// Every enabled agent, in the order enabled; the active surface takes in those not yet on it.
    static const std::vector<NavMeshAgent*>& EnabledAgents();

    bool Attach(NavSurface& surface);
    void Detach();
    /// Notices a transform moved by other code since the last step and moves the crowd agent along.
    void SyncFromTransform();
    /// Writes the crowd's position back and ends the path on arrival.
    void AfterCrowdStep();
    void PushParameters();
    /// Walking and standing agents search their neighbours differently, so the crowd hears of the change.
    void SetHasPath(bool value);
    void Unregister();

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

    Ref<NavSurface> surface_;
    int crowdIndex_ = -1;
    bool hasPath_ = false;
    bool straightApproach_ = false;
    std::optional<Vector3> destination_;
    std::optional<Vector3> requestedTarget_; ///< The point last passed to SetDestination, before snapping.
    Vector3 lastWritten_;
    bool notOnSurfaceReported_ = false;
};

} // namespace Engine
