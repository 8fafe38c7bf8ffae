#pragma once

#include "engine/core/Component.h"
#include "localization/LanguageFollower.h"

namespace Game::Balance {
class BalanceContainer;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Menu {

/// The content of one menu tab: it receives the balance tables and the storage from the scope, and the
/// menu fills it before the first frame through Init, which runs again whenever the player chooses another
/// language, so every text of the tab follows at once.
class MenuTabView : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;

    /// Fills the tab; nothing in the base.
    virtual void Init() {}

protected:
    void Awake() override;

    const Balance::BalanceContainer* balanceContainer = nullptr;
    Persistence::Storage* storage = nullptr;

private:
    Localization::LanguageFollower languageFollower;
};

} // namespace Game::Menu
