#include "app/ScopeContext/LocationScopeContext.h"

#include "app/CheatsController.h"
#include "app/MainController.h"
#include "app/ScopeContext/ResourcesControllerEntry.h"
#include "app/ScopeContext/ScopeRegistrations.h"
#include "battle/BattleEntityController.h"
#include "battle/DamageController.h"
#include "battle/UnitStatsController.h"
#include "camera/CameraMoveController.h"
#include "engine/core/Camera.h"
#include "merge/MergeGridUnitsController.h"
#include "merge/MergeGridViewController.h"
#include "merge/ShapeInfoShapeSource.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalsController.h"

namespace ScopeContext {

using ::Core::Modals::Controller::ModalsController;
using ::Core::Modals::UI::CanvasModal;
using Game::Battle::Controller::BattleEntityController;
using Game::Battle::Controller::DamageController;
using Game::Battle::Controller::UnitStatsController;
using Game::Camera::Controller::CameraMoveController;
using Game::Cheats::Controller::CheatsController;
using Game::Economy::Controller::ResourcesController;
using Game::Merge::Controller::MergeGridUnitsController;

// The registrations keep one fixed order; rows marked "to come" wait for their service to exist.
void LocationScopeContext::Configure(Engine::DI::ContainerBuilder& builder) {
    /* 1 */ RegisterController<ModalsController<CanvasModal>>(builder);
    /* 2 */ RegisterController<CameraMoveController>(builder);
    /* 3 */ RegisterController<BattleEntityController>(builder);
    //  4 to come: RegisterController<BattleController>(builder); (IWaveController, IBattleStartController)
    /* 5 */ RegisterController<DamageController>(builder);
    /* 6 */ RegisterController<ResourcesControllerEntry>(builder);
    /* 7 */ RegisterController<UnitStatsController>(builder);
    //  8 to come: RegisterController<BuffAddingController>(builder); once it is built from a scope.
    /* 9 */ RegisterController<MergeGridUnitsController>(builder); // "mergeSound" comes with the sounds
    // 10 to come: RegisterInterfacesOnly<UnlockCellsController>(builder); (IUnlockCellsController)
    // 11 to come: RegisterController<MergeShopAppearanceController>(builder);
    // 12 to come: RegisterInterfacesOnly<ChoosingCellsController>(builder); (IChoosingCellsController)
    /* 13 */ RegisterController<CheatsController>(builder);
    /* 14 */ RegisterSceneComponent(builder, mergeGridViewController);
    // 15 to come: RegisterSceneComponent(builder, flyingResourcesController);
    /* 16 */ builder.RegisterComponent(locationCamera);
    // 17 to come: builder.RegisterComponent(enemyPositionContainer);
    /* 18 */ builder.RegisterComponent(mainController);
    // 19 to come: builder.RegisterComponentInHierarchy<BattleArea>();
    // 20 to come: builder.RegisterComponentInHierarchy<MergeShopViewController>() with its interfaces
    //             (IMergeShopController) and itself.
    // 21 to come: builder.RegisterComponentInHierarchy<MergeShopTileStorageViewController>() with its
    //             interfaces (IMergeShopTileStorageController) and itself.
    // Footprints of units from the shape table (the battle entities read them through IEntityShapeSource).
    builder.Register<Game::Merge::Data::ShapeInfoShapeSource>().AsImplementedInterfaces();
    builder.RegisterBuildCallback(&LocationScopeContext::ResolveNonLazy);
}

void LocationScopeContext::ResolveNonLazy(Engine::DI::Container& container) {
    // To come at their places: BattleController (before DamageController), BuffAddingController
    // (before MergeGridUnitsController), IUnlockCellsController, MergeShopAppearanceController,
    // IChoosingCellsController (after UnitStatsController, in this order), then CheatsController.
    container.Resolve<::Core::Modals::IModalsController>();
    container.Resolve<CameraMoveController>();
    container.Resolve<BattleEntityController>();
    container.Resolve<DamageController>();
    container.Resolve<ResourcesController>();
    container.Resolve<UnitStatsController>();
    container.Resolve<MergeGridUnitsController>();
    container.Resolve<CheatsController>();
}

} // namespace ScopeContext
