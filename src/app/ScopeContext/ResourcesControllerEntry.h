#pragma once

#include "balance/BalanceContainer.h"
#include "economy/ResourcesController.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Implements.h"
#include "persistence/Storage.h"

namespace Game::App {

/// The resources controller as a scope creates it: collaborators from the scope, Initialize when the
/// scope is built and Dispose when it ends. Resolved as `ResourcesController`.
class ResourcesControllerEntry final : public Economy::ResourcesController,
                                       public Engine::DI::IInitializable,
                                       public Engine::DI::IDisposable {
public:
    using Interfaces = Engine::DI::Implements<Economy::ResourcesController>;

    explicit ResourcesControllerEntry(Engine::DI::Container& container)
        : ResourcesController(container.Resolve<Persistence::Storage>(),
                              container.Resolve<Balance::BalanceContainer>()) {}

    void Initialize() override { ResourcesController::Initialize(); }
    void Dispose() override { ResourcesController::Dispose(); }
};

} // namespace Game::App
