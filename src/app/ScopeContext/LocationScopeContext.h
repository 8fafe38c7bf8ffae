#pragma once

#include "app/ScopeContext/SceneScopeContext.h"

namespace Engine {
class Camera;
}

namespace ScopeContext {

/// The services of the location scene: board, battle, economy and the scene's own views. A fresh scope,
/// with fresh controllers, is built every time the location scene loads.
class LocationScopeContext final : public SceneScopeContext {
public:
    /// Objects of the location scene, set by the scene's builder before Build.
    Engine::Camera* locationCamera = nullptr;
    // Still to come, with the views they point at:
    //   mergeGridViewController (MergeGridViewController), flyingResourcesController
    //   (FlyingResourcesController), enemyPositionContainer (EnemyPositionContainer), mainController
    //   (MainController), mergeSound (the clip handed to MergeGridUnitsController as "mergeSound").

    /// Creates the services that must exist before the location's first frame, in a fixed order.
    static void ResolveNonLazy(Engine::DI::Container& container);

    void Configure(Engine::DI::ContainerBuilder& builder) override;
};

} // namespace ScopeContext
