#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Scene;
}

namespace Game::Merge {
class MergeDragViewController;
class MergeGridViewController;
class MergeShopTileStorageViewController;
class MergeShopViewController;
} // namespace Game::Merge

namespace Game::Scenes {

/// The designer values of the location's merge board and of the areas below it.
struct MergeBoardSettings {
    int width = 5;
    int height = 4;
    Engine::Vector2 cellSize{2.0f, 2.0f};
    float unitSpawnRotation = 0.0f;
    /// Shift of the shop along z from its place one cell below the board.
    float shopAreaOffset = 0.0f;
    /// Shift of the tile storage area along z from the same place.
    float cellsTileStorageAreaOffset = -1.5f;
    float shopWidth = 10.0f;
    float shopHeight = 2.6f;
    /// Part of the storage area (four cells each way) that its picture and its collider cover.
    float storageAreaFill = 0.75f;
    /// Lifts a held unit or tile a little above the floor, so it is drawn over the cells; the outline
    /// follows the unit, so it stays over the cells the pointer is on.
    Engine::Vector3 draggingOffset{0.0f, 0.05f, 0.0f};
    /// Extra room of the drag collider beyond the board and the areas below it; leaving it returns a held
    /// unit or tile.
    float dragColliderMargin = 1.0f;
    bool additionalCellHighlighting = true;
};

/// What BuildMergeBoardArea made. All live under the object "MergeGrid".
struct MergeBoardObjects {
    Merge::MergeGridViewController* board = nullptr;
    Merge::MergeShopViewController* shop = nullptr;
    Merge::MergeShopTileStorageViewController* storage = nullptr;
    Merge::MergeDragViewController* drag = nullptr;
};

/// Builds the board object "MergeGrid" (at the world origin, inside the battle area, since units fight
/// where they stand) with its frame, and registers the board's, the shop's and the drag view's templates.
/// Under it:
/// - "MergeShopArea": the shop, one cell below the board (z = −cellSize.y · (height / 2 + 1), plus
///   shopAreaOffset), its places −w/4, 0 and +w/4 along x;
/// - "MergeDragView": the drag view with the cell markers and a box collider whose top face lies on the
///   floor (y = 0) over the board, the shop and the storage area, so that the pointer's hit point is the
///   floor point under it; below it "MergeShopTileStorageArea", the tile storage area, whose picture
///   carries the collider the drag view picks the tile up from.
/// With the defaults the board spans x −5…5, z −4…4; the shop lies around z = −6 and the storage area
/// covers x −3…3, z −10.5…−4.5: the location camera must show z down to about −11.
/// The board creates its cells, the shop places and the storage area when the units controller starts;
/// the location scope registers the board, the shop and the storage area (see MergeShopRegistrations.h).
MergeBoardObjects BuildMergeBoardArea(Engine::Scene& scene, const MergeBoardSettings& settings = {});

/// BuildMergeBoardArea, returning the board.
Merge::MergeGridViewController& BuildMergeBoard(Engine::Scene& scene,
                                                const MergeBoardSettings& settings = {});

} // namespace Game::Scenes
