/*
 * Gives press feedback in two separate ways. Every frame, Update polls the button's interactable
 * flag and writes the matching colour to the listed graphics, while pointer events change only the
 * local scale. Release, click and exit all end in Restore, as do enabling and disabling, so an
 * object switched off in mid-press does not come back enlarged.
 */
#include "ui/Widgets/ClickAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Game::UI {

Engine::UI::Button* ClickAnim::Button() const {
    if (Engine::UI::Button* set = button.Get()) {
        return set;
    }
    return GetComponent<Engine::UI::Button>();
}

void ClickAnim::Update() {
    const Engine::UI::Button* control = Button();
    const bool interactable = control == nullptr || control->IsInteractable();
    // These colours are rewritten every frame, so a colour set on a listed graphic elsewhere lasts
    // only until the next Update.
    for (const Tinted& entry : graphics) {
        if (Engine::UI::Graphic* graphic = entry.graphic.Get()) {
            graphic->color = interactable ? entry.interactableColor : entry.nonInteractableColor;
        }
    }
}

void ClickAnim::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    const Engine::UI::Button* control = Button();
    if (control == nullptr || control->IsInteractable()) {
        transform().SetLocalScale(Engine::Vector3::One() * pressedScale);
    }
}

void ClickAnim::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    Restore();
}

void ClickAnim::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
    Restore();
}

void ClickAnim::OnPointerExit(const Engine::PointerEventData& /*eventData*/) {
    Restore();
}

void ClickAnim::OnEnable() {
    Restore();
}

void ClickAnim::OnDisable() {
    Restore();
}

// Rest is taken to be a scale of one; any other scale given to the object is overwritten when the
// component is enabled.
void ClickAnim::Restore() {
    transform().SetLocalScale(Engine::Vector3::One());
}

} // namespace Game::UI
