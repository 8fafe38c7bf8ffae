/*
 * Fills the location scene's container in two steps. Configure records the registrations while the
 * container is being built, reading the scene pointers, the merge sound and the area callbacks, so
 * the scene's builder must have set them by then. ResolveNonLazy then runs as a build callback and
 * asks for the main controllers one by one, which creates them before anything else happens to
 * need them.
 */
#include "app/ScopeContext/LocationScopeContext.h"

#include "app/CheatsController.h"
#include "app/MainController.h"
#include "app/ScopeContext/ResourcesControllerEntry.h"
#include "app/ScopeContext/ScopeRegistrations.h"
#include "battle/BattleArea.h"
#include "battle/BattleEntityController.h"
#include "battle/DamageController.h"
#include "battle/EnemyPositionContainer.h"
#include "battle/UnitStatsController.h"
#include "buffs/BuffAddingController.h"
#include "camera/CameraMoveController.h"
#include "engine/core/Camera.h"
#include "location/resources/FlyingResourcesController.h"
#include "location/waves/BattleController.h"
#include "merge/IChoosingCellsController.h"
#include "merge/IUnlockCellsController.h"
#include "merge/MergeGridUnitsController.h"
#include "merge/MergeGridViewController.h"
#include "merge/ShapeInfoShapeSource.h"
#include "merge/shop/MergeShopAppearanceController.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalsController.h"

namespace Game::App {

using Battle::BattleArea;
using Battle::BattleEntityController;
using Battle::DamageController;
using Battle::UnitStatsController;
using Buffs::BuffAddingController;
using Camera::CameraMoveController;
using Economy::ResourcesController;
using Location::Waves::BattleController;
using Merge::MergeGridUnitsController;
using UI::CanvasModal;
using UI::ModalsController;

namespace {

// An area that the scene leaves out is an empty std::function, and calling one would throw
// std::bad_function_call. The test turns such a row into a no-op, which is why rows 10 to 12 may
// be absent when ResolveNonLazy looks for them.
void Register(const LocationScopeContext::Registration& registration, Engine::DI::ContainerBuilder& builder) {
    if (registration) {
        registration(builder);
    }
}

} // namespace

// The registrations keep one fixed order (docs/scenes.md numbers the rows).
void LocationScopeContext::Configure(Engine::DI::ContainerBuilder& builder) {
    /* 1 */ RegisterController<ModalsController<CanvasModal>>(builder);
    /* 2 */ RegisterController<CameraMoveController>(builder);
    /* 3 */ RegisterController<BattleEntityController>(builder);
    /* 4 */ RegisterController<BattleController>(builder);
    Register(areas.battleScreen, builder); // the battle screen's view of the battle controller
    /* 5 */ RegisterController<DamageController>(builder);
    /* 6 */ RegisterController<ResourcesControllerEntry>(builder);
    /* 7 */ RegisterController<UnitStatsController>(builder);
    /* 8 */ RegisterController<BuffAddingController>(builder);
    /* 9 */ RegisterController<MergeGridUnitsController>(builder).WithParameter("mergeSound", mergeSound);
    /* 10 */ Register(areas.unlockCells, builder);
    /* 11 */ Register(areas.shopAppearance, builder);
    /* 12 */ Register(areas.choosingCells, builder);
    /* 13 */ RegisterController<CheatsController>(builder);
    /* 14 */ RegisterSceneComponent(builder, mergeGridViewController);
    // The only scene pointer that may stay null. Rows 14 and 16 to 18 hand theirs to the builder
    // without a test, so the scene must always set those.
    if (flyingResourcesController != nullptr) {
        /* 15 */ RegisterSceneComponent(builder, flyingResourcesController);
    }
    /* 16 */ builder.RegisterComponent(locationCamera);
    /* 17 */ builder.RegisterComponent(enemyPositionContainer);
    /* 18 */ builder.RegisterComponent(mainController);
    /* 19 */ builder.RegisterComponentInHierarchy<BattleArea>().AsSelf();
    /* 20, 21 */ Register(areas.shopAreas, builder);
    Register(areas.sceneViews, builder);
    // Footprints of units from the shape table (the battle entities read them through IEntityShapeSource).
    builder.Register<Merge::ShapeInfoShapeSource>().AsImplementedInterfaces();
    // Resolving needs a finished container, and only the builder exists at this point, so the
    // creation of the controllers is put off to a callback.
    builder.RegisterBuildCallback(&LocationScopeContext::ResolveNonLazy);
}

// The results are dropped on purpose: the scope keeps its one object per controller, and the calls
// matter only for creating it. The order here is the order of creation, except that a controller
// which an earlier one takes from the container exists already when its own line is reached.
void LocationScopeContext::ResolveNonLazy(Engine::DI::Container& container) {
    // Asking for the interface keeps this list independent of the window type that row 1 passes as
    // the template argument.
    container.Resolve<UI::IModalsController>();
    container.Resolve<CameraMoveController>();
    container.Resolve<BattleEntityController>();
    container.Resolve<BattleController>();
    container.Resolve<DamageController>();
    // Gives the ResourcesControllerEntry of row 6, which names ResourcesController in its
    // Interfaces list.
    container.Resolve<ResourcesController>();
    container.Resolve<UnitStatsController>();
    container.Resolve<BuffAddingController>();
    container.Resolve<MergeGridUnitsController>();
    // Rows a scene may leave out (a scene without the tile screens) are resolved when they exist.
    container.TryResolve<Merge::IUnlockCellsController>();
    container.TryResolve<Merge::MergeShopAppearanceController>();
    container.TryResolve<Merge::IChoosingCellsController>();
    container.Resolve<CheatsController>();
}

} // namespace Game::App
