#pragma once

namespace Engine::UI {
class Canvas;
}
namespace Game::Menu {
class MenuUi;
}

namespace Game::Scenes {

/// Builds the menu under its screen canvas: the stars held at the top, the fight tab (the next location
/// and the play button), the upgrades tab (the level progress and the scrolling upgrade track) and the
/// tab bar at the bottom with the badge that tells an upgrade can be bought. The tabs are handed to
/// `menu`, which fills them before the first frame.
void BuildMenuScreen(Engine::UI::Canvas& canvas, Menu::MenuUi& menu);

} // namespace Game::Scenes
