#pragma once

#include "ui/Widgets/UiElements.h"

#include <string_view>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::Scenes {

/// A label on `object` that shows the text of `key` in the player's language (a LocalizeText beside it),
/// again whenever the language changes. For the labels of the screens built in code that no view writes.
Engine::UI::Text& TranslatedLabel(Engine::GameObject& object, std::string_view key, float fontSize,
                                  UI::UiElements::Wrap wrap, Engine::Color color = Engine::Color::White(),
                                  Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);

} // namespace Game::Scenes
