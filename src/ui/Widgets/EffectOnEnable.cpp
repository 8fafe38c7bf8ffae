/*
 * Plays an entrance on each activation, towards a position and an opacity captured once in Awake.
 * OnEnable stops running tweens before it starts new ones, so enabling again in mid-animation
 * restarts the entrance and still ends at the captured values.
 */
#include "ui/Widgets/EffectOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <cmath>

namespace Game::UI {

// Reading these in OnEnable instead would take a half-finished slide or fade for the resting
// state.
void EffectOnEnable::Awake() {
    if (const auto* rect = GetComponent<Engine::UI::RectTransform>()) {
        restingPosition = rect->anchoredPosition();
    }
    if (const auto* group = GetComponent<Engine::UI::CanvasGroup>()) {
        restingAlpha = group->alpha;
    }
}

void EffectOnEnable::OnEnable() {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    auto* group = GetComponent<Engine::UI::CanvasGroup>();
    if (rect != nullptr) {
        Engine::Tween::Kill(rect);
    }
    if (group != nullptr) {
        Engine::Tween::Kill(group);
    }
    // A zero `fromPos` means no slide, wherever the resting position is.
    if (rect != nullptr && fromPos != Engine::Vector2::Zero()) {
        rect->SetAnchoredPosition(fromPos);
        Engine::UI::DOAnchorPos(*rect, restingPosition, duration).SetEase(ease);
    }
    if (group != nullptr && std::fabs(fromAlpha - restingAlpha) > 0.001f) {
        group->alpha = fromAlpha;
        // `ease` shapes the slide only; the fade is started without it.
        Engine::UI::DOFade(*group, restingAlpha, duration);
    }
}

} // namespace Game::UI
