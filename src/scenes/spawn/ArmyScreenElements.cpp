/*
 * Creates rectangle objects under a parent and adds an image or a text to them. Rect and Stretched
 * produce an object with its geometry set; Image and Label then add one component to it and return
 * that component for further changes. No state is kept between calls.
 */
#include "scenes/spawn/ArmyScreenElements.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::Scenes {

// One point serves as both anchors and as the pivot, so the size is absolute and the position is
// measured inwards or outwards from that point. With a top right anchor, {-10, -10} lies inside
// the parent.
Engine::GameObject& ArmyScreenElements::Rect(const std::string& name, Engine::Transform& parent,
                                             Engine::Vector2 anchor, Engine::Vector2 position,
                                             Engine::Vector2 size) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
    Engine::UI::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// The anchors span the parent, so the object resizes with it: an inset of 10 in a 200 × 100 parent
// gives 180 × 80.
Engine::GameObject& ArmyScreenElements::Stretched(const std::string& name, Engine::Transform& parent,
                                                  float inset) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
    Engine::UI::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return object;
}

Engine::UI::Image& ArmyScreenElements::Image(Engine::GameObject& object, const std::string& sprite,
                                             Engine::Color color) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

Engine::UI::Text& ArmyScreenElements::Label(Engine::GameObject& object, const std::string& text,
                                            float fontSize, Engine::UI::TextAnchor alignment,
                                            Engine::Color color) {
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

// The object must have a RectTransform: the result of GetComponent is dereferenced unchecked.
Engine::UI::RectTransform& ArmyScreenElements::RectOf(Engine::GameObject& object) {
    return *object.GetComponent<Engine::UI::RectTransform>();
}

} // namespace Game::Scenes
