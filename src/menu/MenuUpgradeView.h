#pragma once

#include "economy/UpgradeInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI
namespace Game::Economy {
class GlobalUpgradesSlot;
class ResourcesController;
} // namespace Game::Economy

namespace Game::Menu {

/// One global upgrade on the menu's track: its picture and bonus, and, while it is the next one to buy,
/// the buy panel with its title and the price in stars. Buying pays the stars, records the upgrade and
/// asks the track to refresh.
class MenuUpgradeView : public Engine::Component {
public:
    static constexpr const char* StarResource = "star";

    /// Shown while the track has reached the upgrade (bought, or the next to buy).
    Engine::Ref<Engine::GameObject> canBuyGo;
    Engine::Ref<Engine::GameObject> buyPanel;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Button> buyButton;
    Engine::Ref<Engine::UI::Text> buyButtonLabel;
    std::vector<Engine::Ref<Engine::UI::Image>> icons;
    /// Pictures by stat: the first whose name contains the stat's key is used (list "attack" before
    /// "attackrate"), else the first one.
    std::vector<std::string> sprites;
    /// The bonus ("+10%") under the picture, on every row; optional.
    Engine::Ref<Engine::UI::Text> statLabel;
    /// Shown on the rows already bought; optional.
    Engine::Ref<Engine::GameObject> boughtMark;

    using Refresh = std::function<void()>;

    void Init(Economy::ResourcesController* resources, Economy::GlobalUpgradesSlot* upgradesSlot,
              const Economy::UpgradeInfo& info, bool showBuyPanel, bool levelReached, Refresh refresh);
    /// The buy button: nothing unless this is the next upgrade to buy, not bought yet, and the stars
    /// cover the price.
    void OnClick();
    /// The buy button is clickable.
    bool CanBuy() const;

    const Economy::UpgradeInfo& UpgradeInfo() const { return upgradeInfo; }
    bool ShowsBuyPanel() const { return showBuyPanel; }
    /// The price in stars; 0 for an upgrade without a price.
    float Price() const;

    /// The stat a row raises, by its text key ("health", "armor", "attackrate", "abilitycooldown",
    /// "attack"), and its bonus text ("+10%").
    static std::string_view StatName(const Economy::UpgradeInfo& info);
    static std::string StatText(const Economy::UpgradeInfo& info);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResourceEvent(const std::string& id, const double& amount);
    void UpdateBuyButton();
    bool HasPrice() const { return !upgradeInfo.Price.empty(); }
    void SetIcons(std::string_view statName);
    void StopListening();

    Economy::ResourcesController* resourcesController = nullptr;
    Economy::GlobalUpgradesSlot* globalUpgradesSlot = nullptr;
    Economy::UpgradeInfo upgradeInfo;
    Refresh refresh;
    bool showBuyPanel = false;
    bool listening = false;
};

} // namespace Game::Menu
