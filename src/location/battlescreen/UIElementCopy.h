#pragma once

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Location::BattleScreen {

/// Copies of an image or a label that the screen keeps in the scene as a template: a new object under
/// `parent` with the same rectangle, turn, scale and drawing settings, active, and with nothing else.
class UIElementCopy {
public:
    static Engine::UI::Image& CopyImage(const Engine::UI::Image& source, Engine::Transform& parent);
    static Engine::UI::Text& CopyText(const Engine::UI::Text& source, Engine::Transform& parent);
};

} // namespace Game::Location::BattleScreen
