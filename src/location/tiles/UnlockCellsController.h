#pragma once

#include "engine/di/IStartable.h"
#include "engine/di/Implements.h"
#include "merge/IUnlockCellsController.h"

namespace Engine::DI {
class Container;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Progress {
class ProgressSlot;
}

namespace Game::Merge {
class MergeSlot;
}

namespace Game::Location::Tiles {

/// Opens the board cells under a dropped tile for good: each one is saved in the board record with the
/// tile's buff, opened and buffed on the board, and the location moves on to CellsPlaced. A tile that
/// lies over an open cell opens nothing.
class UnlockCellsController final : public Merge::IUnlockCellsController, public Engine::DI::IStartable {
public:
    using Interfaces = Engine::DI::Implements<Merge::IUnlockCellsController>;

    explicit UnlockCellsController(Engine::DI::Container& container);

    /// Takes the board and progress records.
    void Start() override;

    bool TryUnlockCells(const std::vector<Merge::MergeCell*>& cells, Buffs::EntityBuffType buffType) override;

private:
    /// The records, taken now when Start has not run yet; false (logged) when one is missing.
    bool TakeSlots();

    Persistence::Storage* storage = nullptr;
    Merge::MergeSlot* mergeSlot = nullptr;
    Progress::ProgressSlot* progressSlot = nullptr;
};

} // namespace Game::Location::Tiles
