/*
 * Makes the basic pieces of screen objects: rectangles placed by their centre or stretched over
 * the parent, and the pictures and labels put on them. A caller gets an object from Rect or
 * Stretched, then passes it to Image, SlicedImage or Label, which add one component and return it
 * for further changes. No state is kept between calls.
 */
#include "scenes/battlescreen/BattleScreenElements.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::Scenes {

// The object must already carry a RectTransform; the result is dereferenced unchecked.
Engine::UI::RectTransform& BattleScreenElements::RectOf(Engine::GameObject& object) {
    return *object.GetComponent<Engine::UI::RectTransform>();
}

Engine::GameObject& BattleScreenElements::Rect(const std::string& name, Engine::Transform& parent,
                                               Engine::Vector2 anchor, Engine::Vector2 position,
                                               Engine::Vector2 size) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
    Engine::UI::RectTransform& rect = RectOf(object);
    // Both anchors sit on one point, so the size delta is the full size and the position runs from
    // that point to the centre: anchor {0.5, 0} with position {0, 230} puts the centre 230 above
    // the parent's bottom edge.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::GameObject& BattleScreenElements::Stretched(const std::string& name, Engine::Transform& parent) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
    Engine::UI::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return object;
}

Engine::UI::Image& BattleScreenElements::Image(Engine::GameObject& object, const std::string& sprite,
                                               Engine::Color color) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.sprite = sprite;
    image.color = color;
    // Presses pass through to what lies behind; a caller that wants them must switch this on in
    // the returned image.
    image.raycastTarget = false;
    return image;
}

Engine::UI::Image& BattleScreenElements::SlicedImage(Engine::GameObject& object, const std::string& sprite,
                                                     float border, float cut, Engine::Color color) {
    Engine::UI::Image& image = Image(object, sprite, color);
    image.type = Engine::UI::Image::Type::Sliced;
    image.border = {border, border, border, border};
    image.spriteBorder = {cut, cut, cut, cut};
    return image;
}

Engine::UI::Text& BattleScreenElements::Label(Engine::GameObject& object, const std::string& text,
                                              float fontSize, Engine::Color color) {
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = Engine::UI::TextAnchor::MiddleCenter;
    label.wrapping = false;
    return label;
}

} // namespace Game::Scenes
