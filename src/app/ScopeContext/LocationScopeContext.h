#pragma once

#include "app/ScopeContext/SceneScopeContext.h"

#include <functional>
#include <memory>

namespace Engine {
class AudioClip;
class Camera;
} // namespace Engine
namespace Game::Battle {
class EnemyPositionContainer;
}
namespace Game::App {
class MainController;
}
namespace Game::Merge {
class MergeGridViewController;
}
namespace Game::Location::Resources {
class FlyingResourcesController;
}

namespace Game::App {

/// The services of the location scene: board, battle, economy and the scene's own views. A fresh scope,
/// with fresh controllers, is built every time the location scene loads.
class LocationScopeContext final : public SceneScopeContext {
public:
    /// Objects of the location scene, set by the scene's builder before Build.
    Engine::Camera* locationCamera = nullptr;
    MainController* mainController = nullptr;
    Merge::MergeGridViewController* mergeGridViewController = nullptr;
    Battle::EnemyPositionContainer* enemyPositionContainer = nullptr;
    /// The resource fly-out; without it the battle shows nothing flying.
    Location::Resources::FlyingResourcesController* flyingResourcesController = nullptr;
    /// Played after every merge; handed to MergeGridUnitsController as the parameter "mergeSound".
    std::shared_ptr<const Engine::AudioClip> mergeSound;

    /// Registrations of the scene's areas (board, battle screen, tiles), made at their places in the
    /// scope's order; the scene's builder sets them, an empty one is skipped.
    using Registration = std::function<void(Engine::DI::ContainerBuilder&)>;
    struct AreaRegistrations {
        Registration battleScreen;   ///< right after the battle controller
        Registration unlockCells;    ///< row 10, IUnlockCellsController
        Registration shopAppearance; ///< row 11, MergeShopAppearanceController
        Registration choosingCells;  ///< row 12, IChoosingCellsController
        Registration shopAreas;      ///< rows 20 and 21, the shop and the tile storage area
        Registration sceneViews;     ///< after row 21: views that others (the tutorial) watch
    };
    AreaRegistrations areas;

    /// Creates the services that must exist before the location's first frame, in a fixed order.
    static void ResolveNonLazy(Engine::DI::Container& container);

    void Configure(Engine::DI::ContainerBuilder& builder) override;
};

} // namespace Game::App
