#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Game::TestSuite {

/// One cheat button: its title, and the callback it runs when pressed.
class GameplayTestSuiteButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Button> button;

    void Init(const std::string& title, std::function<void()> callback);
    const std::string& Title() const { return title; }
    /// Runs the callback, as a press of the button does.
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string title;
    std::function<void()> buttonCallback;
};

} // namespace Game::TestSuite
