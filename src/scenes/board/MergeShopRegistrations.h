#pragma once

namespace Engine::DI {
class ContainerBuilder;
}

namespace Game::Scenes {

/// The shop's phase follower, MergeShopAppearanceController: one per scope, resolvable as itself; the
/// scope starts it (its first reaction may restock the shop, so register it after the units controller,
/// which builds the board at its start) and disposes it.
void RegisterMergeShopAppearance(Engine::DI::ContainerBuilder& builder);

/// The shop (MergeShopViewController) and the tile storage area (MergeShopTileStorageViewController),
/// looked up among the objects of the scope's scene, each resolvable as itself and as its interfaces
/// (IMergeShopController, IMergeShopAreaLayout; IMergeShopTileStorageController,
/// IMergeTileStorageAreaLayout).
void RegisterMergeShopAreas(Engine::DI::ContainerBuilder& builder);

} // namespace Game::Scenes
