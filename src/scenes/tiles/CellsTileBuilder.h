#pragma once

#include "location/tiles/templates/CellsTileTemplates.h"

namespace Game::UI {
class ModalsInfo;
}

namespace Engine::DI {
class ContainerBuilder;
}

namespace Game::Buffs {
class BuffsInfo;
}

namespace Game::Scenes {

/// Registers the tile choice window's templates (window, card, cell) with the current runtime and lists
/// the window in `modals`, replacing an entry of an earlier call, so the choosing controller can open it
/// by its content class. Needs a running engine; call it when the location scene is built.
void AddChooseCellsTileModal(UI::ModalsInfo& modals,
                             const Location::Tiles::CellsTileTemplates::Looks& looks = {});

/// Gives every buff kind without a picture entry the pictures under content/art/ui/tiles (the card's
/// full-colour one and the board's single-colour mark). Entries already set are kept.
void AddCellsTileBuffSprites(Buffs::BuffsInfo& buffs);

/// Location scope row 10: the cell unlocking controller, under IUnlockCellsController only.
void RegisterUnlockCellsController(Engine::DI::ContainerBuilder& builder);

/// Location scope row 12: the tile choice controller, under IChoosingCellsController only. It needs
/// IWaveController, IModalsController and IMergeShopTileStorageController from the scope.
void RegisterChoosingCellsController(Engine::DI::ContainerBuilder& builder);

} // namespace Game::Scenes
