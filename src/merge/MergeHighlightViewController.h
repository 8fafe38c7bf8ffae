#pragma once

#include "engine/core/Component.h"
#include "merge/MergeCellHighlightView.h"

#include <vector>

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Merge {
class IMergeCellsController;
class MergeCell;

/// Drives the cell markers while a unit or a tile is dragged; does nothing unless switched on.
class MergeHighlightViewController : public Engine::Component {
public:
    using State = Merge::MergeCellHighlightView::State;

    bool additionalCellHighlighting = false;

    void Inject(Engine::DI::Container& container) override;

    /// Marks the cells holding a unit the dragged one can merge with.
    void TryEnableCellsHighlight(const Battle::BattleEntity& draggedUnit);
    /// Switches markers off: all of them, or those in one of `states`.
    void TryDisableCellsHighlight(bool all, const std::vector<State>& states);
    void TryDisableCellsHighlight(const std::vector<State>& states) {
        TryDisableCellsHighlight(false, states);
    }
    /// Marks a cell under a dragged unit: free and unlocked, or not.
    void TrySetCellHighlight(const Merge::MergeCell& cell);
    /// Marks a cell under a dragged tile: locked cells can be opened, open ones cannot.
    void TrySetCellHighlightForCellsTile(const Merge::MergeCell& cell);

private:
    IMergeCellsController* cells = nullptr;
};

} // namespace Game::Merge
