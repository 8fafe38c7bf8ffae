#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::TestSuite {

/// The button of one cheat tab: labelled with the tab's name, it reports its index when pressed; its
/// picture is more opaque while its tab is shown.
class GameplayTestSuiteTabButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Button> button;

    Engine::Event<int> OnSwitchTabButton;

    void Init(const std::string& name, int tabIndex);
    int Index() const { return index; }
    void SetAlpha(float alpha);
    float Alpha() const;
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int index = 0;
};

} // namespace Game::TestSuite
