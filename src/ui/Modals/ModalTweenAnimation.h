#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "ui/Modals/IModalAnimationProvider.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game::UI {

/// The standard open and close motion of a modal window, on tweens: when the window appears it fades in
/// and its panel grows from a little smaller to full size; when it hides it fades out and shrinks back.
/// Both run on game time, like the wait before the hidden window is destroyed.
class ModalTweenAnimation : public Engine::Component, public IModalAnimationProvider {
public:
    float openDuration = 0.25f;
    float hideDuration = 0.2f;
    /// Scale of the panel when the window is closed.
    float closedScale = 0.85f;
    Engine::Ease openEase = Engine::Ease::OutBack;
    Engine::Ease hideEase = Engine::Ease::InBack;
    /// The window's panel; only the fade plays without one. (A root canvas places its own transform, so
    /// the panel is a child.)
    Engine::Ref<Engine::Transform> panel;
    /// The group on the same object when not set.
    Engine::Ref<Engine::UI::CanvasGroup> group;

    /// Returns the hide duration.
    float Hide() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void KillTweens();
};

} // namespace Game::UI
