#include "scenes/board/MergeBoardBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/QuadRenderer.h"
#include "merge/MergeGridViewController.h"
#include "merge/templates/MergeBoardTemplates.h"

namespace Game::Scenes::Board {

using Merge::Templates::MergeBoardTemplates;

Merge::ViewController::MergeGridViewController& BuildMergeBoard(Engine::Scene& scene,
                                                                const MergeBoardSettings& settings) {
    MergeBoardTemplates::RegisterAll(settings.cellSize);

    Engine::GameObject& root = scene.CreateGameObject("MergeGrid");
    auto& board = root.AddComponent<Merge::ViewController::MergeGridViewController>();
    board.width = settings.width;
    board.height = settings.height;
    board.cellSize = settings.cellSize;
    board.unitSpawnRotation = settings.unitSpawnRotation;
    board.shopAreaOffset = settings.shopAreaOffset;
    board.cellsTileStorageAreaOffset = settings.cellsTileStorageAreaOffset;
    board.mergeCellPrefab = MergeBoardTemplates::MergeCellView;
    board.mergeCellHighlightPrefab = MergeBoardTemplates::MergeCellHighlightView;

    // A frame one third of a cell wider than the cells, drawn behind them.
    Engine::GameObject& frame = Engine::GameObject::Create("BoardFrame", &root.transform());
    auto& quad = frame.AddComponent<Engine::QuadRenderer>();
    const float margin = settings.cellSize.x / 3.0f;
    quad.size = {settings.cellSize.x * static_cast<float>(settings.width) + margin,
                 settings.cellSize.y * static_cast<float>(settings.height) + margin};
    quad.color = Engine::Color::FromRgb(0x3B5A2C);
    quad.sortingOrder = -1; // under every cell, wherever the camera looks from
    return board;
}

} // namespace Game::Scenes::Board
