/*
 * Connects the cell tile features to a location scene: it lists the tile choice window among the
 * modals, fills gaps in the buff pictures and registers two controllers with the scope's
 * container. The functions share no state, and the first two can be repeated without piling up
 * entries.
 */
#include "scenes/tiles/CellsTileBuilder.h"

#include "buffs/BuffsInfo.h"
#include "engine/core/Templates.h"
#include "engine/di/ContainerBuilder.h"
#include "location/tiles/ChoosingCellsController.h"
#include "location/tiles/UnlockCellsController.h"
#include "ui/Modals/ModalsInfo.h"

#include <algorithm>

namespace Game::Scenes {

using Location::Tiles::CellsTileTemplates;

void AddChooseCellsTileModal(UI::ModalsInfo& modals, const CellsTileTemplates::Looks& looks) {
    CellsTileTemplates::RegisterAll(looks);
    // A template registered again is a new object: drop the one of an earlier call, or the window's
    // content class would sit on two templates and name neither.
    std::erase_if(modals.modalPrefabs, [](const auto& prefab) {
        return prefab && prefab->name == CellsTileTemplates::ChooseCellsTileModal;
    });
    // Find looks the window up by name, so it has to follow RegisterAll.
    modals.modalPrefabs.push_back(Engine::Templates::Find(CellsTileTemplates::ChooseCellsTileModal));
    modals.Enable();
}

void AddCellsTileBuffSprites(Buffs::BuffsInfo& buffs) {
    for (const Buffs::BuffSpriteInfo& sprite : CellsTileTemplates::BuffSprites()) {
        // The search covers entries added earlier in this loop too, so if two pictures share a
        // type, the first one is kept.
        const bool listed = std::any_of(buffs.buffsSprite.begin(), buffs.buffsSprite.end(),
                                        [&](const auto& entry) { return entry.Type() == sprite.Type(); });
        if (!listed) {
            buffs.buffsSprite.push_back(sprite);
        }
    }
}

void RegisterUnlockCellsController(Engine::DI::ContainerBuilder& builder) {
    builder.Register<Location::Tiles::UnlockCellsController>().AsImplementedInterfaces();
}

void RegisterChoosingCellsController(Engine::DI::ContainerBuilder& builder) {
    builder.Register<Location::Tiles::ChoosingCellsController>().AsImplementedInterfaces();
}

} // namespace Game::Scenes
