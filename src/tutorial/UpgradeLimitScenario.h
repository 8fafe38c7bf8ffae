#pragma once

#include "balance/KeyValueItem.h"
#include "tutorial/BaseTutorialScenario.h"

#include <vector>

namespace Game::Balance {
class BalanceContainer;
}
namespace Game::Economy {
class ResourcesController;
}
namespace Game::Location::Limits {
class WarriorsLimitsPopup;
}
namespace Game::Persistence {
class Storage;
}
namespace Game::Progress {
enum class LocationState : int;
}

namespace Game::Tutorial {

/// The third lesson: after the first battle, once the location waits for the next one, the pointer stands
/// over the unit limits button and the wallet gets what the second limit of the first unit kind costs,
/// until the player raised a limit. The pointer hides while the limits are open.
class UpgradeLimitScenario : public BaseTutorialScenario {
public:
    Engine::Ref<Location::Limits::WarriorsLimitsPopup> popup;

    void Inject(Engine::DI::Container& container) override;
    void TryToShowTutorial() override;

    /// The price of the second unit-limit level of the first kind of the first location; empty when the
    /// table has no such level.
    static std::vector<Balance::KeyValueItem> GiftPrice(const Balance::BalanceContainer* balance);

protected:
    bool CanStartTutorial() override;
    void ShowFirstTutorialStep() override;
    void OnFinishTutorialHandler() override;

private:
    void Retry();
    void OnBattleEnd(const bool& isBattleWin);
    void OnLocationStateChanged(const Progress::LocationState& state);
    void OnLevelUp(const std::string& collection, const int& level);
    void OnPopupActivityChanged(const bool& isActive);
    void GiveGift();

    Persistence::Storage* storage = nullptr;
    Economy::ResourcesController* resources = nullptr;
    const Balance::BalanceContainer* balance = nullptr;
};

} // namespace Game::Tutorial
