#pragma once

#include "engine/core/math/Vector3.h"

namespace Engine {
class Scene;
}

namespace Game::Battle {
class BattleArea;
class EnemyPositionContainer;
} // namespace Game::Battle

namespace Game::Scenes {

/// The designer values of the location's battle field. The board stands at the world origin inside the
/// field, since units fight where they stand; enemies come in on a ring around it, outside the board.
struct LocationArenaSettings {
    Engine::Vector3 center = Engine::Vector3::Zero();
    float size = 26.0f;        ///< Side of the square field, its ground and its navigation surface.
    float spawnRadius = 10.0f; ///< Middle of the enemies' spawn ring.
    float spawnWidth = 2.0f;   ///< Width of the ring.
    int maxAgents = 256;       ///< Fighters the navigation crowd can hold at once.
    /// The drawn ground: wide enough to fill both camera views, and reaching far ahead but only a little
    /// behind the board, where the cameras stand (a quad reaching under a camera projects badly).
    float groundSize = 60.0f;
    float groundAheadOffset = 12.0f;
};

/// What the location scope registers of the field.
struct LocationArena {
    Battle::BattleArea* battleArea = nullptr;
    Battle::EnemyPositionContainer* enemyPositionContainer = nullptr;
};

/// Builds the object "BattleArena": a walkable ground with its navigation surface, the battle area and the
/// enemies' spawn ring.
LocationArena BuildLocationArena(Engine::Scene& scene, const LocationArenaSettings& settings = {});

} // namespace Game::Scenes
