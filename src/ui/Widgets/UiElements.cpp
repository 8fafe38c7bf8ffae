/*
 * Builds interface objects in code. Some methods create a child under a given parent and place its
 * rectangle; others add a component to an object they are handed and fill in its fields. Larger
 * pieces are put together from these: BarFill and TextButton make a child with Stretched, then
 * give it an image or a label. The returned references let the caller go on adjusting what was
 * made.
 */
#include "ui/Widgets/UiElements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Game::UI {

Engine::UI::RectTransform& UiElements::RectOf(Engine::GameObject& object) {
    // The result is dereferenced unchecked, so the object must already have a RectTransform; Rect
    // and Stretched rely on CreateObject for that.
    return *object.GetComponent<Engine::UI::RectTransform>();
}

Engine::UI::RectTransform& UiElements::LayoutItem(Engine::GameObject& object, Engine::Vector2 size) {
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    // The size is written twice: as the rectangle's own and, below, as the preferred size for a
    // layout group to read.
    rect.SetSizeDelta(size);
    auto& layout = object.AddComponent<Engine::UI::LayoutElement>();
    layout.preferredWidth = size.x;
    layout.preferredHeight = size.y;
    return rect;
}

Engine::UI::HorizontalOrVerticalLayoutGroup& UiElements::Line(Engine::GameObject& object, bool vertical,
                                                              float spacing) {
    // The branches yield two different classes; casting one to the shared base gives the
    // conditional a common reference type.
    Engine::UI::HorizontalOrVerticalLayoutGroup& line =
        vertical ? static_cast<Engine::UI::HorizontalOrVerticalLayoutGroup&>(
                       object.AddComponent<Engine::UI::VerticalLayoutGroup>())
                 : object.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    line.spacing = spacing;
    // Without forced expansion, leftover space is not shared out among the children.
    line.childForceExpandWidth = false;
    line.childForceExpandHeight = false;
    return line;
}

Engine::GameObject& UiElements::Rect(const std::string& name, Engine::Transform& parent,
                                     Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 position,
                                     Engine::Vector2 size) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
    Engine::UI::RectTransform& rect = RectOf(object);
    // With both anchors at one point the size delta is the full size, so {200, 50} stays 200 × 50
    // however large the parent is.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::GameObject& UiElements::Stretched(const std::string& name, Engine::Transform& parent, float inset) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
    Stretch(object, inset);
    return object;
}

Engine::UI::RectTransform& UiElements::Stretch(Engine::GameObject& object, float inset) {
    Engine::UI::RectTransform& rect = RectOf(object);
    // Anchors on the parent's corners turn the offsets into distances from its edges; the upper
    // one is negative to point inwards. An inset of 10 in a 200 × 100 parent leaves 180 × 80.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

Engine::UI::Image& UiElements::Image(Engine::GameObject& object, const std::string& sprite, Pointer pointer,
                                     Engine::Color color) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.sprite = sprite;
    image.color = color;
    // An image that is no raycast target lets the pointer through to what lies behind it.
    image.raycastTarget = pointer == Pointer::Takes;
    return image;
}

Engine::UI::Image& UiElements::SlicedImage(Engine::GameObject& object, const std::string& sprite,
                                           float border, float cut, Pointer pointer, Engine::Color color) {
    Engine::UI::Image& image = Image(object, sprite, pointer, color);
    image.type = Engine::UI::Image::Type::Sliced;
    image.border = {border, border, border, border};
    image.spriteBorder = {cut, cut, cut, cut};
    return image;
}

Engine::UI::Image& UiElements::BarFill(Engine::GameObject& bar, const std::string& sprite, float inset,
                                       float fillAmount) {
    Engine::GameObject& object = Stretched("Fill", bar.transform(), inset);
    // The fill lies over the bar, so it passes the pointer on. A `fillAmount` of 0.25 draws a
    // quarter of its width while the rectangle keeps its size.
    Engine::UI::Image& fill = Image(object, sprite, Pointer::Passes);
    fill.type = Engine::UI::Image::Type::Filled;
    fill.fillMethod = Engine::UI::Image::FillMethod::Horizontal;
    fill.fillAmount = fillAmount;
    return fill;
}

Engine::UI::Text& UiElements::Label(Engine::GameObject& object, const std::string& text, float fontSize,
                                    Wrap wrap, Engine::Color color, Engine::UI::TextAnchor alignment) {
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.wrapping = wrap == Wrap::Words;
    return label;
}

Engine::UI::Button& UiElements::TextButton(Engine::GameObject& object, const std::string& text,
                                           float fontSize, Engine::Color color, float inset) {
    // The image is made first because the button needs it as target graphic, and it takes the
    // pointer so that clicks reach the button. `color` tints this background only; the label keeps
    // the default colour of Label.
    Engine::UI::Image& image = Image(object, "", Pointer::Takes, color);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    // TextButtonLabel finds the child by this name, so both must change together.
    Engine::GameObject& label = Stretched("Label", object.transform(), inset);
    Label(label, text, fontSize, Wrap::Words);
    return button;
}

// Looks through direct children only, and the first one named "Label" decides. The result is null
// when there is none or when that child has no Text, so callers have to check it.
Engine::UI::Text* UiElements::TextButtonLabel(Engine::GameObject& object) {
    for (std::size_t i = 0; i < object.transform().childCount(); ++i) {
        Engine::GameObject& child = object.transform().GetChild(i)->gameObject();
        if (child.name() == "Label") {
            return child.GetComponent<Engine::UI::Text>();
        }
    }
    return nullptr;
}

} // namespace Game::UI
