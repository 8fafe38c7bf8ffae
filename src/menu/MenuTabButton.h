#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Menu {

/// A button of the menu's tab bar: selecting it shows its tab's objects, lights its background and names
/// the tab, and deselects the other tab buttons beside it. The default one is selected from the start.
class MenuTabButton : public Engine::Component {
public:
    bool isDefault = false;
    Engine::Ref<Engine::UI::Image> bg;
    std::string selectedSprite;
    std::string deselectedSprite;
    /// The tab's name, shown only while it is selected.
    Engine::Ref<Engine::UI::Text> label;
    /// The objects of the tab.
    std::vector<Engine::Ref<Engine::GameObject>> targetViews;
    /// The button whose click selects the tab.
    Engine::Ref<Engine::UI::Button> button;

    void Select();
    void Deselect();
    bool IsSelected() const { return selected; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowTargets(bool shown);

    bool selected = false;
};

} // namespace Game::Menu
