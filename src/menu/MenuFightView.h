#pragma once

#include "engine/core/Ref.h"
#include "menu/MenuTabView.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Menu {

/// The menu tab of the next fight: the number of the current location ("Location {0}", the text of
/// "menu.location"), and its name and picture when the location list describes it.
class MenuFightView : public MenuTabView {
public:
    Engine::Ref<Engine::UI::Text> locationIndexLabel;
    Engine::Ref<Engine::UI::Text> locationNameLabel;
    Engine::Ref<Engine::UI::Image> locationImage;

    void Init() override;
};

} // namespace Game::Menu
