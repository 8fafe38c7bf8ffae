#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "testsuite/LogMessage.h"
#include "testsuite/TabButtonInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Game::TestSuite {

class GameplayTestSuiteCheatButtonPanel;
class GameplayTestSuiteConsole;
class GameplayTestSuiteConsolePanel;

/// The overlay's window: the cheat panel or the console, switched by two tab buttons, a switch for the
/// frame counter and a close button. The marker on the console tab shows that an error arrived while the
/// console was not shown.
class GameplayTestSuitePopup : public Engine::Component {
public:
    Engine::Ref<GameplayTestSuiteCheatButtonPanel> cheatButtonPanel;
    Engine::Ref<GameplayTestSuiteConsolePanel> consolePanel;
    Engine::Ref<Engine::GameObject> cheatWindow;
    Engine::Ref<Engine::GameObject> consoleWindow;
    Engine::Ref<Engine::UI::Image> notificationImage;
    Engine::Ref<Engine::UI::Button> cheatsTabButton;
    Engine::Ref<Engine::UI::Button> consoleTabButton;
    Engine::Ref<Engine::UI::Button> counterButton;
    Engine::Ref<Engine::UI::Button> closeButton;

    /// Builds the panels; `onClose` runs when the close button is pressed, `onCounterSwitch` when the
    /// counter switch is.
    void Init(const std::vector<TabButtonInfo>& tabs, std::function<void()> onClose,
              std::function<void()> onCounterSwitch,
              const std::shared_ptr<GameplayTestSuiteConsole>& console);
    bool IsInited() const { return isInited; }
    void UpdateButtons(const std::vector<TabButtonInfo>& tabs);

    void Show();
    void Hide();
    bool IsShown() const;

    void ShowConsole();
    void ShowCheatButtons();
    bool IsConsoleShown() const;
    bool IsNotificationShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCloseClick();
    void OnCounterClick();
    void OnNewLogReceived(const LogMessage& message);

    std::function<void()> onClose;
    std::function<void()> onCounterSwitch;
    std::weak_ptr<GameplayTestSuiteConsole> console;
    bool isInited = false;
};

} // namespace Game::TestSuite
