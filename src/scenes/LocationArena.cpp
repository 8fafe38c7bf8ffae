/*
 * Builds the battle field as one object carrying the navigation surface, the battle area and the
 * spawn ring, with the drawn ground as its child. All of them are placed from the same centre and
 * settings.
 */
#include "scenes/LocationArena.h"

#include "battle/BattleArea.h"
#include "battle/EnemyPositionContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/QuadRenderer.h"

namespace Game::Scenes {

LocationArena BuildLocationArena(Engine::Scene& scene, const LocationArenaSettings& settings) {
    Engine::GameObject& arena = scene.CreateGameObject("BattleArena");
    arena.transform().SetPosition(settings.center);

    Engine::NavBuildSettings navigation;
    navigation.maxAgents = settings.maxAgents;
    arena.AddComponent<Engine::NavSurface>().BuildRectangle(settings.center, {settings.size, settings.size},
                                                            navigation);

    Engine::GameObject& ground = Engine::GameObject::Create("Ground", &arena.transform());
    // The offset is relative to the arena. By default the ground's middle lies 12 ahead of the
    // centre, so a side of 60 reaches 42 ahead and 18 behind.
    ground.transform().SetLocalPosition({0.0f, 0.0f, settings.groundAheadOffset});
    auto& quad = ground.AddComponent<Engine::QuadRenderer>();
    quad.size = {settings.groundSize, settings.groundSize};
    quad.color = Engine::Color::FromRgb(0x6E8B4A);
    quad.sortingOrder = -2; // under the board's frame and cells

    LocationArena built;
    built.battleArea = &arena.AddComponent<Battle::BattleArea>(
        settings.center, Engine::Vector3{settings.size, 0.0f, settings.size});
    // By default the ring runs from 9 to 11 around the centre, inside the field's half side of 13.
    built.enemyPositionContainer = &arena.AddComponent<Battle::EnemyPositionContainer>(
        settings.center, settings.spawnRadius, settings.spawnWidth);
    return built;
}

} // namespace Game::Scenes
