#pragma once

#include "engine/core/math/Vector2.h"

namespace Engine {
class Scene;
}

namespace Game::Merge::ViewController {
class MergeGridViewController;
}

namespace Game::Scenes::Board {

/// The designer values of the location's merge board.
struct MergeBoardSettings {
    int width = 5;
    int height = 4;
    Engine::Vector2 cellSize{2.0f, 2.0f};
    float unitSpawnRotation = 0.0f;
    float shopAreaOffset = 0.0f;
    float cellsTileStorageAreaOffset = 0.0f;
};

/// Builds the board object "MergeGrid" (at the world origin, inside the battle area, since units fight
/// where they stand) with its frame and registers the cell templates. The board creates its cells when the
/// units controller starts; the location scope registers the returned component.
Merge::ViewController::MergeGridViewController& BuildMergeBoard(Engine::Scene& scene,
                                                                const MergeBoardSettings& settings = {});

} // namespace Game::Scenes::Board
