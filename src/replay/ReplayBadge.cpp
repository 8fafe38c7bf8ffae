/*
 * Builds a label strip across the top of its own canvas and updates its text. The constructor
 * creates the canvas, a dark strip below it and a text inside the strip, and keeps references to
 * the canvas object and the text. Show and the destructor test these references first and leave
 * the objects alone when they are empty.
 */
#include "replay/ReplayBadge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::Replay {
namespace {

constexpr float StripHeight = 64.0f;

Engine::UI::RectTransform& TopStrip(Engine::GameObject& object) {
    auto& rect = *object.GetComponent<Engine::UI::RectTransform>();
    // Both anchors lie on the parent's top edge and span its width, so the size delta adds no
    // width and only sets the height. The pivot at the top makes the strip hang down from the
    // edge.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, StripHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

} // namespace

ReplayBadge::ReplayBadge() {
    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("ReplayBadge", SortingOrder);
    canvas.gameObject().DontDestroyOnLoad();
    root_ = Engine::Ref<Engine::GameObject>(&canvas.gameObject());

    Engine::GameObject& strip = Engine::UI::RectTransform::CreateObject("Strip", &canvas.transform());
    TopStrip(strip);
    auto& background = strip.AddComponent<Engine::UI::Image>();
    background.color = Engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
    // Otherwise the strip would catch pointer input meant for the game below it.
    background.raycastTarget = false;

    Engine::GameObject& label = Engine::UI::RectTransform::CreateObject("Label", &strip.transform());
    auto& rect = *label.GetComponent<Engine::UI::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // The label fills the strip but is 32 units narrower, which keeps the text off the ends.
    rect.SetSizeDelta({-32.0f, 0.0f});
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.fontSize = 26.0f;
    text.alignment = Engine::UI::TextAnchor::MiddleCenter;
    text.wrapping = false;
    // Labels are plain text, so characters that look like markup are shown as they are.
    text.richText = false;
    text.color = Engine::Color::White();
    text_ = Engine::Ref<Engine::UI::Text>(&text);
}

ReplayBadge::~ReplayBadge() {
    if (root_) {
        // The strip and the label hang below the canvas object, so only the root is destroyed
        // here.
        Engine::Destroy(root_.Get());
    }
}

void ReplayBadge::Show(const std::string& label) {
    // An unchanged label leaves the text untouched, so calling this every frame costs only a
    // comparison.
    if (label == label_ || !text_) {
        return;
    }
    label_ = label;
    text_->text = label;
}

} // namespace Game::Replay
