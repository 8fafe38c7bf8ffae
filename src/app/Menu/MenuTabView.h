#pragma once

#include "engine/core/Component.h"

namespace Core::Balance {
class BalanceContainer;
}

namespace Vantorix::Persistence {
class Storage;
}

namespace Core::Ui {

/// The content of one menu tab: it receives the balance tables and the storage from the scope, and the
/// menu fills it once, before the first frame, through Init.
class MenuTabView : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;

    /// Fills the tab; nothing in the base.
    virtual void Init() {}

protected:
    const ::Core::Balance::BalanceContainer* balanceContainer = nullptr;
    Vantorix::Persistence::Storage* storage = nullptr;
};

} // namespace Core::Ui
