#pragma once

#include "engine/core/math/Color.h"

namespace Game::Merge {

/// The shop's and the tile storage's templates: the shop place floor ("MergeShopCellView"), one cell of a
/// waiting tile ("MergeTileCellView") and the tile's picture ("MergeCellsTileView").
class MergeShopTemplates {
public:
    static constexpr const char* MergeShopCellView = "MergeShopCellView";
    static constexpr const char* MergeTileCellView = "MergeTileCellView";
    static constexpr const char* MergeCellsTileView = "MergeCellsTileView";

    struct Looks {
        Engine::Color shopPlace = Engine::Color::White();
        Engine::Color shopPlaceTaken = Engine::Color::FromRgb(0xD8C8B0);
        Engine::Color tileCell = Engine::Color::FromRgb(0xE8C35A);
        float tileFill = 0.94f; ///< part of the cell a floor covers, leaving a seam between cells
        /// Spell effect template played where a tile is placed; empty plays nothing.
        const char* buildCellsEffect = "";
    };

    /// Registers the three templates with the current runtime.
    static void RegisterAll(const Looks& looks);
    static void RegisterAll() { RegisterAll(Looks{}); }
};

} // namespace Game::Merge
