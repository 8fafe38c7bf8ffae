#pragma once

#include "engine/core/Ref.h"
#include "menu/MenuTabView.h"

#include <string_view>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Menu {

/// The menu tab of the next fight: the number of the current location, and its name and picture when the
/// location list describes it.
class MenuFightView : public MenuTabView {
public:
    static constexpr std::string_view LocationIndexFormat = "Location {0}";

    Engine::Ref<Engine::UI::Text> locationIndexLabel;
    Engine::Ref<Engine::UI::Text> locationNameLabel;
    Engine::Ref<Engine::UI::Image> locationImage;

    void Init() override;
};

} // namespace Game::Menu
