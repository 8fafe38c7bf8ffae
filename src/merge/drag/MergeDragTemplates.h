#pragma once

namespace Game::Merge {

/// The drag view's template: one cell of a held unit's outline ("MergeUnitShape"), a flat white frame
/// one unit wide that the drag view scales to a cell and tints.
class MergeDragTemplates {
public:
    static constexpr const char* MergeUnitShape = "MergeUnitShape";

    /// Registers the template with the current runtime.
    static void RegisterAll();
};

} // namespace Game::Merge
