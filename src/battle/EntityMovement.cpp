#include "battle/EntityMovement.h"

#include "battle/BattleEntity.h"
#include "battle/EntityAnimatorViewController.h"
#include "battle/EntityHitPoints.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::Battle {

namespace {

/// A chase point closer than this to the one the path leads to is not planned for again.
constexpr float MinReplanDistance = 0.15f;
/// ... nor one that moved less than this share of the distance still to go.
constexpr float ReplanShareOfDistance = 0.1f;

/// `current` (unit length) turned towards `target` by at most `maxRadians`, keeping unit length.
Engine::Vector3 RotateTowards(Engine::Vector3 current, Engine::Vector3 target, float maxRadians) {
    const Engine::Vector3 goal = target.Normalized();
    if (goal.SqrMagnitude() == 0.0f) {
        return current;
    }
    const float cosine = std::clamp(Engine::Vector3::Dot(current, goal), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle <= maxRadians || angle == 0.0f) {
        return goal;
    }
    // Spherical interpolation by the allowed share of the angle.
    const float t = maxRadians / angle;
    const float sine = std::sin(angle);
    if (sine < 1e-6f) {
        // Opposite directions: turn around the vertical axis.
        const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(
            maxRadians * 180.0f / std::numbers::pi_v<float>, Engine::Vector3::Up());
        return (turn * current).Normalized();
    }
    const float a = std::sin((1.0f - t) * angle) / sine;
    const float b = std::sin(t * angle) / sine;
    return (current * a + goal * b).Normalized();
}

} // namespace

void EntityMovement::Awake() {
    entity = GetComponent<BattleEntity>();
    navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    if (navMeshAgent != nullptr) {
        cachedObstacleAvoidanceType = navMeshAgent->obstacleAvoidanceType();
        navMeshAgent->SetObstacleAvoidanceType(Engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        navMeshAgent->SetEnabled(false);
    }
}

void EntityMovement::Init(const Balance::BattleEntityInfo& info) {
    if (navMeshAgent != nullptr) {
        navMeshAgent->SetSpeed(info.Speed());
    }
}

void EntityMovement::SetAgentEnabled(bool enabled) {
    if (navMeshAgent != nullptr && navMeshAgent->enabled() != enabled) {
        navMeshAgent->SetEnabled(enabled);
    }
}

void EntityMovement::MoveTo(Engine::Vector3 targetPosition, bool straight) {
    if (navMeshAgent == nullptr) {
        return;
    }
    SetAgentEnabled(true);
    navMeshAgent->SetObstacleAvoidanceType(cachedObstacleAvoidanceType);
    navMeshAgent->SetStraightApproach(straight);
    const float distance = Engine::Vector3::Distance(transform().position().Flat(), targetPosition.Flat());
    // Standing at the point already: asking again every frame would only restart an empty path.
    if (!navMeshAgent->hasPath() && distance <= navMeshAgent->stoppingDistance() + 0.05f) {
        return;
    }
    // A chased target moves a little every frame. The path already heads almost the same way while the
    // point has moved less than a tenth of the way left, so planning anew would change nothing visible.
    if (navMeshAgent->hasPath() && requestedPosition &&
        Engine::Vector3::Distance(requestedPosition->Flat(), targetPosition.Flat()) <=
            std::max(MinReplanDistance, distance * ReplanShareOfDistance)) {
        return;
    }
    if (navMeshAgent->SetDestination(targetPosition)) {
        requestedPosition = targetPosition;
    }
}

void EntityMovement::StopMoving() {
    if (navMeshAgent != nullptr) {
        navMeshAgent->ResetPath();
    }
}

bool EntityMovement::IsMovingStopped() const {
    return navMeshAgent == nullptr || !navMeshAgent->hasPath();
}

void EntityMovement::GrabToDrag() {
    SetAgentEnabled(false);
}

void EntityMovement::PutBack(bool withBuff) {
    SetAgentEnabled(true);
    Engine::GameObject* effect = withBuff && placementToBuffedCellEffect ? placementToBuffedCellEffect.Get()
                                                                         : placementToCellEffect.Get();
    if (effect != nullptr) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void EntityMovement::FixedUpdate() {
    const EntityHitPoints* hitPoints = entity == nullptr ? nullptr : entity->HitPoints();
    if (hitPoints != nullptr && hitPoints->CurrentHitPoints() <= 0.0f) {
        StopMoving();
        return;
    }
    Turn();
    if (navMeshAgent != nullptr && entity != nullptr && entity->AnimatorViewController() != nullptr) {
        const float speed = navMeshAgent->speed();
        entity->AnimatorViewController()->SetVelocity(
            speed > 0.0f ? navMeshAgent->velocity().Magnitude() / speed : 0.0f);
    }
}

void EntityMovement::Turn() {
    if (!lookToDirection) {
        return;
    }
    const Engine::Vector3 vector = *lookToDirection - transform().position();
    const float angularSpeed = navMeshAgent == nullptr ? 120.0f : navMeshAgent->angularSpeed();
    const float maxRadians =
        angularSpeed * std::numbers::pi_v<float> / 180.0f * Engine::Time::fixedDeltaTime();
    const Engine::Vector3 forward = RotateTowards(transform().forward(), vector, maxRadians);
    if (forward.SqrMagnitude() > 0.0f) {
        transform().SetRotation(Engine::Quaternion::LookRotation(forward));
    }
    if (vector.x - forward.x < 0.001f && vector.z - forward.z < 0.001f) {
        lookToDirection.reset();
    }
}

} // namespace Game::Battle
