#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace Game::Battle {

/// Random spawn points for enemies on a ring around the field.
class EnemyPositionContainer : public Engine::Component {
public:
    EnemyPositionContainer() = default;
    EnemyPositionContainer(Engine::Vector3 center, float enemySpawnRadius, float enemySpawnWidth)
        : center(center), enemySpawnRadius(enemySpawnRadius), enemySpawnWidth(enemySpawnWidth) {}

    /// A point of the ring at height 0; the two distances along x and z are drawn independently.
    Engine::Vector3 GetRandomEnemySpawnPosition() const;

    float MinRadius() const { return enemySpawnRadius - enemySpawnWidth * 0.5f; }
    float MaxRadius() const { return enemySpawnRadius + enemySpawnWidth * 0.5f; }

    Engine::Vector3 center;
    float enemySpawnRadius = 5.0f;
    float enemySpawnWidth = 1.0f;
};

} // namespace Game::Battle
