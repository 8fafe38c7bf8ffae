#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "testsuite/ICheatsConsole.h"
#include "testsuite/LogMessage.h"
#include "testsuite/ShakeDetector.h"
#include "testsuite/TabButtonInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Canvas;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::TestSuite {

class GameplayTestSuiteConsole;
class GameplayTestSuitePopup;

/// The testers' overlay, one per run on an object that survives scene loads: the popup with the cheat
/// buttons that other code registers and the console that captures the platform log, a frame counter, and
/// a marker that an error arrived while the popup was closed. While the suite exists it is the registered
/// cheat console. The Space key and a shake of the device open the popup only when opening is allowed
/// (development builds, or the game's --dev option); otherwise the overlay is never seen, while its
/// console keeps capturing.
class VantorixGameplayTestSuite final : public Engine::Component, public ICheatsConsole {
public:
    Engine::Event<> OnUpdateEvent;
    Engine::Event<> OnOpenedTestPopupEvent;
    Engine::Event<> OnClosedTestPopupEvent;

    Engine::Ref<GameplayTestSuitePopup> buttonsPopup;
    Engine::Ref<Engine::UI::Text> fpsText;
    Engine::Ref<Engine::UI::Image> notificationImage;
    Engine::Ref<Engine::UI::Canvas> canvas;
    ShakeDetector shakeDetector;

    /// Registers the suite and starts the console: it captures also what is logged while the first scene
    /// is still being built.
    VantorixGameplayTestSuite();
    ~VantorixGameplayTestSuite() override;
    VantorixGameplayTestSuite(const VantorixGameplayTestSuite&) = delete;
    VantorixGameplayTestSuite& operator=(const VantorixGameplayTestSuite&) = delete;

    /// The registered suite, or nullptr with a warning in the log.
    static VantorixGameplayTestSuite* Instance();
    /// Whether the Space key and a shake open the popup; by default only in development builds.
    static bool OpensOnInput();
    static void SetOpensOnInput(bool opens);

    // ICheatsConsole
    void ClearTabButtonsInfo() override;
    void AddButton(const std::string& tabName, const std::string& buttonName,
                   ButtonCallback buttonCallback) override;
    void UpdateButtons() override;
    void SetSortingOrder(int sortingOrder) override;

    void ShowPopup();
    void ClosePopup();
    bool IsPopupShown() const;
    /// The frame counter's switch.
    void SwitchCounter();
    bool CounterActive() const { return counterActive; }
    float DeltaTime() const { return deltaTime; }

    const std::vector<TabButtonInfo>& TabButtons() const { return tabButtons; }
    GameplayTestSuiteConsole* Console() const { return gameplayTestSuiteConsole.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnShaked();
    void OnCounterUpdate();
    void OnNewLogReceived(const LogMessage& message);
    void SetNotification(bool shown);

    std::shared_ptr<GameplayTestSuiteConsole> gameplayTestSuiteConsole;
    std::vector<TabButtonInfo> tabButtons;
    float deltaTime = 0.0f;
    bool counterActive = false;
};

} // namespace Game::TestSuite
