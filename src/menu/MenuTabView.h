#pragma once

#include "engine/core/Component.h"

namespace Game::Balance {
class BalanceContainer;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Menu {

/// The content of one menu tab: it receives the balance tables and the storage from the scope, and the
/// menu fills it once, before the first frame, through Init.
class MenuTabView : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;

    /// Fills the tab; nothing in the base.
    virtual void Init() {}

protected:
    const Balance::BalanceContainer* balanceContainer = nullptr;
    Persistence::Storage* storage = nullptr;
};

} // namespace Game::Menu
