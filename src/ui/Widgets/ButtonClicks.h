#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::UI {

/// Adds (`listen`) or removes the click listener (target, method) of a button that may be gone already.
template <class Target>
void ListenToClick(const Engine::Ref<Engine::UI::Button>& button, Target* target, void (Target::*method)(),
                   bool listen) {
    if (Engine::UI::Button* pressable = button.Get()) {
        if (listen) {
            pressable->onClick.AddListener(target, method);
        } else {
            pressable->onClick.RemoveListener(target, method);
        }
    }
}

} // namespace Game::UI
