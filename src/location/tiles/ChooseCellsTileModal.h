#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "location/tiles/CellsTileOfferEntry.h"

#include <string>
#include <vector>

namespace Game::Location::Tiles {

/// The content of the tile choice window: one card per offered tile, side by side.
class ChooseCellsTileModal : public Engine::Component {
public:
    /// Template of one card (a CellsTileCard).
    std::string cardPrefab;
    /// Parent of the cards (a row layout in the shipped window).
    Engine::Ref<Engine::Transform> cardContainer;

    void Inject(Engine::DI::Container& container) override;

    /// Creates one card per entry, in order.
    void Init(const std::vector<CellsTileOfferEntry>& offer);

private:
    Engine::DI::Container* container = nullptr;
};

} // namespace Game::Location::Tiles
