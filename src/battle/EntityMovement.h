#pragma once

#include "balance/BattleEntityInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/nav/ObstacleAvoidanceType.h"

#include <optional>

namespace Engine {
class NavMeshAgent;
}

namespace Game::Battle {

class BattleEntity;

/// Drives the entity's navigation agent and turns the entity towards a point in the fixed step, at the
/// agent's angular speed. The agent stays off, avoiding nothing, until the first MoveTo or PutBack.
class EntityMovement : public Engine::Component {
public:
    void Init(const Balance::BattleEntityInfo& info);

    /// Walks to `targetPosition`; `straight` steers without avoidance sampling for this step.
    void MoveTo(Engine::Vector3 targetPosition, bool straight = false);
    void StopMoving();
    bool IsMovingStopped() const;
    /// Remembers a world point to turn towards.
    void LookTo(Engine::Vector3 point) { lookToDirection = point; }
    void StopLooking() { lookToDirection.reset(); }
    bool IsLookRotationStopped() const { return !lookToDirection.has_value(); }
    void GrabToDrag();
    void PutBack(bool withBuff);

    Engine::NavMeshAgent* Agent() const { return navMeshAgent; }

    /// Effects shown when a unit is dropped on a cell; may be empty.
    Engine::Ref<Engine::GameObject> placementToCellEffect;
    Engine::Ref<Engine::GameObject> placementToBuffedCellEffect;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Turn();
    void SetAgentEnabled(bool enabled);

    Engine::NavMeshAgent* navMeshAgent = nullptr;
    std::optional<Engine::Vector3> lookToDirection;
    std::optional<Engine::Vector3> requestedPosition; ///< The point the agent's current path was asked for.
    Engine::ObstacleAvoidanceType cachedObstacleAvoidanceType =
        Engine::ObstacleAvoidanceType::NoObstacleAvoidance;
    BattleEntity* entity = nullptr;
};

} // namespace Game::Battle
