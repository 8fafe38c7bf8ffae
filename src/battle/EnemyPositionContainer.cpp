/*
 * Draws an angle over the full circle and two distances, then offsets the centre by them.
 */
#include "battle/EnemyPositionContainer.h"

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace Game::Battle {

Engine::Vector3 EnemyPositionContainer::GetRandomEnemySpawnPosition() const {
    const float angle = Engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Unequal distances still keep the point between r1 and r2 from the centre.
    const float r1 = Engine::Random::Range(MinRadius(), MaxRadius());
    const float r2 = Engine::Random::Range(MinRadius(), MaxRadius());
    return {center.x + std::cos(angle) * r1, 0.0f, center.z + std::sin(angle) * r2};
}

} // namespace Game::Battle
