#pragma once

#include "app/ScopeContext/SceneScopeContext.h"

namespace Game::App {

/// The services of the menu scene: the modal windows (settings), the wallet and the debug console's resource
/// buttons.
class MenuScopeContext final : public SceneScopeContext {
public:
    /// Creates the services that must exist before the menu's first frame, in a fixed order.
    static void ResolveNonLazy(Engine::DI::Container& container);

    void Configure(Engine::DI::ContainerBuilder& builder) override;
};

} // namespace Game::App
