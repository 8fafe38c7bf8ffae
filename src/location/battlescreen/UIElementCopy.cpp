/*
 * Rebuilds a template image or label under a new parent, field by field instead of cloning the
 * whole object. Both public copies follow one path: CopyRect makes the object with its rectangle,
 * the drawing component is added to it, CopyGraphic fills the fields that images and labels share,
 * and the caller fills the rest. A property without a line here keeps its default in the copy, so
 * a new drawing property has to be added by hand.
 */
#include "location/battlescreen/UIElementCopy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::Location::BattleScreen {

namespace {

Engine::GameObject& CopyRect(const Engine::Component& source, Engine::Transform& parent) {
    Engine::GameObject& copy = Engine::UI::RectTransform::CreateObject(source.name(), &parent);
    const Engine::Transform& from = source.transform();
    copy.transform().SetLocalRotation(from.localRotation());
    copy.transform().SetLocalScale(from.localScale());
    const auto* rect = source.GetComponent<Engine::UI::RectTransform>();
    auto* target = copy.GetComponent<Engine::UI::RectTransform>();
    // Without a rectangle on the source, the copy keeps the one it was created with.
    if (rect != nullptr && target != nullptr) {
        target->SetAnchorMin(rect->anchorMin());
        target->SetAnchorMax(rect->anchorMax());
        target->SetPivot(rect->pivot());
        target->SetSizeDelta(rect->sizeDelta());
        // Size and position are read relative to anchors and pivot, so these numbers alone would
        // not reproduce the rectangle.
        target->SetAnchoredPosition(rect->anchoredPosition());
    }
    return copy;
}

// Takes the common base type, so one function serves images and labels.
void CopyGraphic(const Engine::UI::Graphic& from, Engine::UI::Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
}

} // namespace

Engine::UI::Image& UIElementCopy::CopyImage(const Engine::UI::Image& source, Engine::Transform& parent) {
    auto& image = CopyRect(source, parent).AddComponent<Engine::UI::Image>();
    CopyGraphic(source, image);
    image.sprite = source.sprite;
    image.type = source.type;
    image.border = source.border;
    image.spriteBorder = source.spriteBorder;
    image.fillMethod = source.fillMethod;
    image.fillAmount = source.fillAmount;
    image.fillOrigin = source.fillOrigin;
    image.fillClockwise = source.fillClockwise;
    return image;
}

Engine::UI::Text& UIElementCopy::CopyText(const Engine::UI::Text& source, Engine::Transform& parent) {
    auto& text = CopyRect(source, parent).AddComponent<Engine::UI::Text>();
    CopyGraphic(source, text);
    text.text = source.text;
    text.fontSize = source.fontSize;
    text.alignment = source.alignment;
    text.wrapping = source.wrapping;
    text.richText = source.richText;
    text.lineSpacing = source.lineSpacing;
    return text;
}

} // namespace Game::Location::BattleScreen
