/*
 * Fills the choice window with one card per offer entry, each created from the card template
 * through the container stored by Inject. Inject therefore has to run before Init, which otherwise
 * logs an error and shows nothing.
 */
#include "location/tiles/ChooseCellsTileModal.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "location/tiles/CellsTileCard.h"
#include "logging/Log.h"

namespace Game::Location::Tiles {

using Logging::Log;
using Logging::LogTag;

void Tiles::ChooseCellsTileModal::Inject(Engine::DI::Container& scope) {
    container = &scope;
}

void Tiles::ChooseCellsTileModal::Init(const std::vector<CellsTileOfferEntry>& offer) {
    Engine::Transform* parent = cardContainer.Get();
    if (parent == nullptr || container == nullptr) {
        Log::TraceError(LogTag::UI, this, "ChooseCellsTileModal has no card container: no card is shown.");
        return;
    }
    for (const CellsTileOfferEntry& entry : offer) {
        Engine::GameObject* copy = container->Instantiate(cardPrefab, parent);
        CellsTileCard* card = copy == nullptr ? nullptr : copy->GetComponent<CellsTileCard>();
        if (card == nullptr) {
            Log::TraceError(LogTag::UI, this, "The card template '" + cardPrefab + "' has no CellsTileCard.");
            // One unusable copy costs only its own card; the remaining entries are still shown.
            continue;
        }
        card->Init(entry.tile, entry.buffType, entry.desc);
    }
}

} // namespace Game::Location::Tiles
