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
class Button;
class HorizontalOrVerticalLayoutGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Game::UI {

/// Small makers of interface objects for the scene builders and templates, in canvas units.
class UiElements {
public:
    /// Whether a picture takes the pointer: buttons and the shades that keep taps off what lies under them
    /// do, pictures that only show something let taps through.
    enum class Pointer { Passes, Takes };
    /// Whether a label also breaks its lines between words that would pass its width.
    enum class Wrap { None, Words };

    /// A rectangle of `size` whose `pivot` (a fraction of its own size) sits at `anchor` of the parent,
    /// moved by `position`.
    static Engine::GameObject& Rect(const std::string& name, Engine::Transform& parent,
                                    Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 position,
                                    Engine::Vector2 size);
    /// A rectangle covering its parent, `inset` units in from every edge.
    static Engine::GameObject& Stretched(const std::string& name, Engine::Transform& parent,
                                         float inset = 0.0f);
    /// Makes the rectangle of `object` cover its parent, `inset` units in from every edge.
    static Engine::UI::RectTransform& Stretch(Engine::GameObject& object, float inset = 0.0f);
    static Engine::UI::Image& Image(Engine::GameObject& object, const std::string& sprite, Pointer pointer,
                                    Engine::Color color = Engine::Color::White());
    /// A nine-sliced picture whose corners keep `border` canvas units; the sprite is cut at `cut` of its
    /// size.
    static Engine::UI::Image& SlicedImage(Engine::GameObject& object, const std::string& sprite, float border,
                                          float cut, Pointer pointer,
                                          Engine::Color color = Engine::Color::White());
    /// The "Fill" of a bar: a picture `inset` units in from the bar's edges that shows `fillAmount` of
    /// itself from the left.
    static Engine::UI::Image& BarFill(Engine::GameObject& bar, const std::string& sprite, float inset,
                                      float fillAmount);
    static Engine::UI::Text& Label(Engine::GameObject& object, const std::string& text, float fontSize,
                                   Wrap wrap, Engine::Color color = Engine::Color::White(),
                                   Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);
    static Engine::UI::RectTransform& RectOf(Engine::GameObject& object);
    /// Gives `object` (a template's root) a rectangle of `size` that a layout group keeps at that size.
    static Engine::UI::RectTransform& LayoutItem(Engine::GameObject& object, Engine::Vector2 size);
    /// A column (`vertical`) or row on `object` that places its children `spacing` units apart at their own
    /// sizes.
    static Engine::UI::HorizontalOrVerticalLayoutGroup& Line(Engine::GameObject& object, bool vertical,
                                                             float spacing);
    /// A plain button on `object`: a rectangle of `color` that takes the pointer, tinted by the button's
    /// states, with a word-wrapped label `inset` units inside it (the child "Label").
    static Engine::UI::Button& TextButton(Engine::GameObject& object, const std::string& text, float fontSize,
                                          Engine::Color color, float inset = 8.0f);
    /// The label TextButton made.
    static Engine::UI::Text* TextButtonLabel(Engine::GameObject& object);
};

} // namespace Game::UI
