/*
 * Moves an element along a sine wave around the place it had at Start. Start records that place
 * and picks the optional time shift, and Update then works out the position from absolute time
 * instead of adding steps, so no drift builds up. Unscaled time keeps the motion going when game
 * time is slowed or paused.
 */
#include "ui/Widgets/FlyerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Game::UI {

void FlyerView::Start() {
    if (const auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>()) {
        const Engine::Vector2 anchored = rect->anchoredPosition();
        initialPos = {anchored.x, anchored.y, 0.0f};
    } else {
        initialPos = transform().localPosition();
    }
    if (addRandomTimeOffset) {
        randomTimeOffset = Engine::Random::Range(0.0f, duration);
    }
    started = true;
}

void FlyerView::Update() {
    if (!started || duration <= 0.0f) {
        return; // a cycle of no length has no motion
    }
    // The phase counts cycles and stays in double, so long running times do not make the motion
    // coarse. With a duration of 2 and no shift, time 0.5 gives phase 0.25 and sine 1, the full
    // amplitude.
    const double phase = (Engine::Time::unscaledTimeAsDouble() + randomTimeOffset) / duration;
    const auto s = static_cast<float>(std::sin(phase * 2.0 * std::numbers::pi));
    const Engine::Vector3 at = initialPos + amplitudes * s + offset;
    if (auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>()) {
        rect->SetAnchoredPosition({at.x, at.y});
        return;
    }
    transform().SetLocalPosition(at);
}

} // namespace Game::UI
