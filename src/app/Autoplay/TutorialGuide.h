#pragma once

#include <string>

namespace Engine {
class SceneManager;
namespace UI {
class Button;
}
} // namespace Engine
namespace Game::Economy {
class EconomySlot;
}

namespace Game::App {

/// What the tutorial asks of the player on the screen now, as the bot reads it: a pointer over a control
/// to tap, a bubble that asks for a merge, or, while the unit limits are open during the limit lesson,
/// a limit the wallet can pay. Outside the lesson an open unit limits window is closed again.
struct TutorialGuide {
    enum class Ask { Nothing, Tap, Merge };

    Ask ask = Ask::Nothing;
    Engine::UI::Button* button = nullptr; ///< for Tap
    /// The bot's picture of this moment ("tutorial-spawn", "tutorial-merge", "tutorial-upgrade"); empty for
    /// steps that are not one of the lesson's screens.
    std::string moment;

    static TutorialGuide Read(const Engine::SceneManager& scenes, const Economy::EconomySlot* wallet);
};

} // namespace Game::App
