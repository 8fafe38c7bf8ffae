/*
 * Finds the interface label on an object and forwards text and visibility calls to it, so that
 * callers depend only on the abstract wrapper.
 */
#include "localization/TextComponentWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game::Localization {

std::unique_ptr<TextComponentWrapper> TextComponentWrapper::Resolve(Engine::GameObject& object) {
    if (auto* label = object.GetComponent<Engine::UI::Text>()) {
        return std::make_unique<UITextWrapper>(*label);
    }
    return nullptr;
}

// Keeps a reference and does not own the label, which must outlive the wrapper.
UITextWrapper::UITextWrapper(Engine::UI::Text& label) : label(label) {}

std::string UITextWrapper::Text() const {
    return label.text;
}

void UITextWrapper::SetText(const std::string& text) {
    label.text = text;
}

Engine::Component& UITextWrapper::Component() const {
    return label;
}

bool UITextWrapper::IsVisible() const {
    return label.enabled();
}

void UITextWrapper::SetIsVisible(bool visible) {
    label.SetEnabled(visible);
}

} // namespace Game::Localization
