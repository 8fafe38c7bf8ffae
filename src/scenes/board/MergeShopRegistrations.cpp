/*
 * Tells the location's container about the shop's appearance controller, the shop and the tile
 * storage area; the first is registered as a type, the other two are scene components, so the
 * board must be built before they are looked up.
 */
#include "scenes/board/MergeShopRegistrations.h"

#include "engine/di/ContainerBuilder.h"
#include "merge/shop/MergeShopAppearanceController.h"
#include "merge/shop/MergeShopTileStorageViewController.h"
#include "merge/shop/MergeShopViewController.h"

namespace Game::Scenes {

void RegisterMergeShopAppearance(Engine::DI::ContainerBuilder& builder) {
    builder.Register<Merge::MergeShopAppearanceController>().AsImplementedInterfaces().AsSelf();
}

void RegisterMergeShopAreas(Engine::DI::ContainerBuilder& builder) {
    builder.RegisterComponentInHierarchy<Merge::MergeShopViewController>().AsImplementedInterfaces().AsSelf();
    builder.RegisterComponentInHierarchy<Merge::MergeShopTileStorageViewController>()
        .AsImplementedInterfaces()
        .AsSelf();
}

} // namespace Game::Scenes
