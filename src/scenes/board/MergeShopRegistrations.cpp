#include "scenes/board/MergeShopRegistrations.h"

#include "engine/di/ContainerBuilder.h"
#include "merge/shop/MergeShopAppearanceController.h"
#include "merge/shop/MergeShopTileStorageViewController.h"
#include "merge/shop/MergeShopViewController.h"

namespace Game::Scenes::Board {

void RegisterMergeShopAppearance(Engine::DI::ContainerBuilder& builder) {
    builder.Register<Merge::Controller::MergeShopAppearanceController>().AsImplementedInterfaces().AsSelf();
}

void RegisterMergeShopAreas(Engine::DI::ContainerBuilder& builder) {
    builder.RegisterComponentInHierarchy<Merge::ViewController::MergeShopViewController>()
        .AsImplementedInterfaces()
        .AsSelf();
    builder.RegisterComponentInHierarchy<Merge::ViewController::MergeShopTileStorageViewController>()
        .AsImplementedInterfaces()
        .AsSelf();
}

} // namespace Game::Scenes::Board
