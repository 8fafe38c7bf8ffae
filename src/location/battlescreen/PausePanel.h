#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Game::Services {
class IWorldSounds;
}
namespace Game::UI {
class IModalsController;
class ModalsInfo;
} // namespace Game::UI

namespace Game::Location::BattleScreen {

/// The pause: its button (or the back key) stops game time and opens the panel, whose buttons go on
/// playing, open the settings window and leave to the menu. Only game time stops; the panel, its tweens and
/// the windows opened from it run on unscaled time. The world's sounds still ringing stop with it, while
/// the panel's clicks and the music go on. The settings button is shown when the game has a settings
/// window.
class PausePanel : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> pauseButton;
    /// The panel with the shade that keeps taps off the board; hidden while the game runs.
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::UI::Button> resumeButton;
    Engine::Ref<Engine::UI::Button> settingsButton;
    Engine::Ref<Engine::UI::Button> leaveButton;
    /// The scene "leave" loads.
    std::string menuSceneName = "Menu";

    void Inject(Engine::DI::Container& container) override;

    bool IsPaused() const { return paused; }
    void Pause();
    void Resume();
    /// The back key: goes on playing when paused, else pauses while the pause button can be pressed;
    /// false when it did neither.
    bool OnBackKey();
    void OpenSettings();
    /// Goes on at normal time and loads the menu; the location is kept as saved (a wave that ran is
    /// fought again from its start).
    void LeaveToMenu();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasSettingsWindow() const;
    void ListenTo(Engine::UI::Button* button, void (PausePanel::*handler)());
    void StopListening(Engine::UI::Button* button, void (PausePanel::*handler)());

    UI::ModalsInfo* modalsInfo = nullptr;
    UI::IModalsController* modals = nullptr;
    Services::IWorldSounds* worldSounds = nullptr;
    bool paused = false;
    float scaleBeforePause = 1.0f;
};

} // namespace Game::Location::BattleScreen
