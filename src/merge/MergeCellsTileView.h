#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Game::Merge {

/// The picture of the cell tile waiting in the storage area; plays the build effect where it is placed.
class MergeCellsTileView : public Engine::Component {
public:
    /// Template of a spell effect; empty plays nothing.
    std::string buildCellsEffect;

    void Inject(Engine::DI::Container& container) override { this->container = &container; }

    void ShowBuildCellsEffect();

private:
    Engine::DI::Container* container = nullptr;
};

} // namespace Game::Merge
