#pragma once

namespace Game::Merge {

/// How the board turns the units it creates.
class IMergeUnitSpawnController {
public:
    virtual ~IMergeUnitSpawnController() = default;
    /// Degrees about the vertical axis.
    virtual float UnitSpawnRotation() const = 0;
};

} // namespace Game::Merge
