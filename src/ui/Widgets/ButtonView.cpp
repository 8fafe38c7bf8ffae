/*
 * Forwards colours, texts, visibility and click actions to a button and its parts, each through a
 * reference that is checked first, so an unset part is skipped. The click action last set is
 * remembered and taken off the button in OnDestroy.
 */
#include "ui/Widgets/ButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void ButtonView::SetButtonInteractableColor(bool isEnable, bool interactable, bool isAlt) {
    if (Engine::UI::Image* target = image.Get()) {
        // Disabled wins over the alternative look: isEnable false with isAlt true still gives
        // disableColor. The button's own state is touched only when `interactable` is true.
        target->color = !isEnable ? disableColor : (isAlt ? enableAltColor : enableColor);
    }
    if (interactable) {
        if (Engine::UI::Button* target = button.Get()) {
            target->SetInteractable(isEnable);
        }
    }
}

void ButtonView::SetActive(bool isActive) {
    if (Engine::UI::Button* target = button.Get()) {
        target->gameObject().SetActive(isActive);
    }
}

void ButtonView::SetHeaderLabel(const std::string& text) {
    if (Engine::UI::Text* label = headerLabel.Get()) {
        label->text = text;
    }
}

void ButtonView::SetPriceLabel(const std::string& text) {
    if (Engine::UI::Text* label = priceLabel.Get()) {
        label->text = text;
    }
}

void ButtonView::SetButtonClickAction(const Engine::Action& onClick) {
    Engine::UI::Button* target = button.Get();
    if (target == nullptr) {
        return;
    }
    target->onClick.AddListener(onClick);
    rememberedAction = onClick;
}

void ButtonView::RemoveButtonClickAction(const Engine::Action& onClick) {
    if (Engine::UI::Button* target = button.Get()) {
        target->onClick.RemoveListener(onClick);
    }
    // The reset comes last because OnDestroy passes the remembered action itself as onClick, which
    // is gone afterwards.
    if (rememberedAction && rememberedAction->SameAs(onClick)) {
        rememberedAction.reset();
    }
}

void ButtonView::OnDestroy() {
    if (rememberedAction) {
        RemoveButtonClickAction(*rememberedAction);
    }
}

} // namespace Game::UI
