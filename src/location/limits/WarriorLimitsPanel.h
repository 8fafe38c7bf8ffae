#pragma once

#include "balance/KeyValueItem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
class BattleUnitsSpawnCountInfo;
} // namespace Game::Balance
namespace Game::UI {
class ButtonView;
class TooltipView;
} // namespace Game::UI
namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI
namespace Game::Economy {
class ResourcesController;
}
namespace Game::Persistence {
class Storage;
}

namespace Game::Battle {
class BattleSlot;
}

namespace Game::Location::Limits {

/// One row of the unit limits popup: the unit limit of one kind (its collection level) against the
/// kind's highest level, and the button that buys the next level.
class WarriorLimitsPanel : public Engine::Component {
public:
    using Price = std::vector<Balance::KeyValueItem>;

    // Designer values.
    Engine::Ref<Engine::UI::Image> unitIcon;
    Engine::Ref<Engine::GameObject> lockedPanel;
    Engine::Ref<Engine::GameObject> openedPanel;
    Engine::Ref<Engine::UI::Text> progressLabel;
    Engine::Ref<Engine::UI::Image> progress; ///< filled image
    Engine::Ref<UI::ButtonView> upgradeButtonView;
    Engine::Ref<UI::TooltipView> tooltip;

    /// The kind and its new level, after a purchase.
    Engine::Event<std::string, int> OnLevelUpEvent;

    ~WarriorLimitsPanel() override;

    void Inject(Engine::DI::Container& container) override;

    void Init(const std::string& collection);
    void Refresh();
    void OnUpgradeClick();

    bool isMaxLevel() const { return currentCount >= maxCount; }
    const std::string& Collection() const { return collection; }
    int CurrentCount() const { return currentCount; }
    int MaxCount() const { return maxCount; }
    const Price& CurrentPrice() const { return currentPrice; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasEnoughResources() const;
    void RefreshButtonLook();
    void OnResourceChanged(const std::string& id, const double& amount);
    void ShowTooltip(const std::string& text);
    void StopListening();

    Economy::ResourcesController* resources = nullptr;
    const Balance::BalanceContainer* balance = nullptr;
    Persistence::Storage* storage = nullptr;

    std::string collection;
    int location = 1;
    Battle::BattleSlot* battleSlot = nullptr;
    const Balance::BattleUnitsSpawnCountInfo* unitsInfo = nullptr;
    int currentCount = 0;
    int maxCount = 0;
    Price currentPrice;
    bool listeningToResources = false;
};

} // namespace Game::Location::Limits
