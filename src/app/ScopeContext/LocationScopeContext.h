#pragma once

#include "app/ScopeContext/SceneScopeContext.h"

namespace Engine {
class Camera;
}
namespace Game::Core::Controller {
class MainController;
}
namespace Game::Merge::ViewController {
class MergeGridViewController;
}

namespace ScopeContext {

/// The services of the location scene: board, battle, economy and the scene's own views. A fresh scope,
/// with fresh controllers, is built every time the location scene loads.
class LocationScopeContext final : public SceneScopeContext {
public:
    /// Objects of the location scene, set by the scene's builder before Build.
    Engine::Camera* locationCamera = nullptr;
    Game::Core::Controller::MainController* mainController = nullptr;
    Game::Merge::ViewController::MergeGridViewController* mergeGridViewController = nullptr;
    // Still to come, with the views they point at: flyingResourcesController
    //   (FlyingResourcesController), enemyPositionContainer (EnemyPositionContainer), mergeSound (the clip
    //   handed to MergeGridUnitsController as "mergeSound").

    /// Creates the services that must exist before the location's first frame, in a fixed order.
    static void ResolveNonLazy(Engine::DI::Container& container);

    void Configure(Engine::DI::ContainerBuilder& builder) override;
};

} // namespace ScopeContext
