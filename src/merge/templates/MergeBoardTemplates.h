#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace Game::Merge {

/// The board's templates: the cell floor ("MergeCellView") and the cell marker ("MergeCellHighlightView"),
/// flat quads whose colours tell a free, an occupied, a locked and a buffed cell apart.
class MergeBoardTemplates {
public:
    static constexpr const char* MergeCellView = "MergeCellView";
    static constexpr const char* MergeCellHighlightView = "MergeCellHighlightView";

    struct Looks {
        Engine::Color lightTile = Engine::Color::FromRgb(0x8FC46A);
        Engine::Color lightTileAlternative = Engine::Color::FromRgb(0x9BCF74);
        Engine::Color darkTile = Engine::Color::FromRgb(0x4E7A3A);
        Engine::Color lockedTile = Engine::Color::FromRgb(0x5A5A5A, 200);
        Engine::Color enabledMarker = Engine::Color::FromRgb(0xFFFFFF, 140);
        Engine::Color occupiedMarker = Engine::Color::FromRgb(0xE04040, 140);
        Engine::Color suitableMarker = Engine::Color::FromRgb(0x40E040, 160);
        float tileFill = 0.94f; ///< part of the cell a tile covers, leaving a seam between cells
    };

    /// Registers both templates with the current runtime, sized for cells of `cellSize`.
    static void RegisterAll(Engine::Vector2 cellSize, const Looks& looks);
    static void RegisterAll(Engine::Vector2 cellSize) { RegisterAll(cellSize, Looks{}); }
};

} // namespace Game::Merge
