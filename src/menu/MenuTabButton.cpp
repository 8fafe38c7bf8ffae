/*
 * Keeps one tab selected among the buttons under a common parent, without a shared controller: the
 * selected button walks its siblings and deselects them. A click and the default choice in Awake
 * both go through Select.
 */
#include "menu/MenuTabButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Menu {

void MenuTabButton::Awake() {
    if (Engine::UI::Button* target = button.Get()) {
        target->onClick.AddListener(this, &MenuTabButton::Select);
    }
    if (isDefault) {
        Select();
    } else {
        // Sets the unselected look and hides the targets, whatever state the scene gave them.
        Deselect();
    }
}

void MenuTabButton::OnDestroy() {
    if (Engine::UI::Button* target = button.Get()) {
        target->onClick.RemoveListener(this, &MenuTabButton::Select);
    }
}

void MenuTabButton::Select() {
    selected = true;
    ShowTargets(true);
    if (Engine::UI::Image* image = bg.Get()) {
        image->sprite = selectedSprite;
    }
    if (Engine::UI::Text* text = label.Get()) {
        text->transform().SetLocalScale(Engine::Vector3::One());
        text->gameObject().SetActive(true);
    }
    const Engine::Transform* parent = transform().parent();
    if (parent == nullptr) {
        return;
    }
    // Siblings hide their targets after this button has shown its own, so an object listed by both
    // ends up hidden.
    for (Engine::Transform* sibling : parent->children()) {
        auto* other = sibling->gameObject().GetComponent<MenuTabButton>();
        if (other != nullptr && other != this) {
            other->Deselect();
        }
    }
}

// Changes this button only; calling it on the selected one leaves no tab selected.
void MenuTabButton::Deselect() {
    selected = false;
    if (Engine::UI::Image* image = bg.Get()) {
        image->sprite = deselectedSprite;
    }
    if (Engine::UI::Text* text = label.Get()) {
        text->gameObject().SetActive(false);
    }
    ShowTargets(false);
}

void MenuTabButton::ShowTargets(bool shown) {
    for (const Engine::Ref<Engine::GameObject>& view : targetViews) {
        if (Engine::GameObject* object = view.Get()) {
            object->SetActive(shown);
        }
    }
}

} // namespace Game::Menu
