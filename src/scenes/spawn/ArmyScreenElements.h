#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Game::Scenes {

/// Small makers of the army screens' interface objects, in canvas units.
class ArmyScreenElements {
public:
    /// A rectangle of `size` whose pivot sits at `anchor` of the parent, moved by `position`.
    static Engine::GameObject& Rect(const std::string& name, Engine::Transform& parent,
                                    Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);
    /// A rectangle covering its parent, `inset` units in from every edge.
    static Engine::GameObject& Stretched(const std::string& name, Engine::Transform& parent,
                                         float inset = 0.0f);
    static Engine::UI::Image& Image(Engine::GameObject& object, const std::string& sprite,
                                    Engine::Color color = Engine::Color::White());
    /// A label that does not take the pointer.
    static Engine::UI::Text& Label(Engine::GameObject& object, const std::string& text, float fontSize,
                                   Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter,
                                   Engine::Color color = Engine::Color::White());
    static Engine::UI::RectTransform& RectOf(Engine::GameObject& object);
};

} // namespace Game::Scenes
