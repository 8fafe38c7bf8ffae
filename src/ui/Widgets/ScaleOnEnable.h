#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Game::UI {

/// Pops its object in on every activation: from `scaleFromFactor` times the scale it had when it was made
/// back to that scale, on real time (it plays under a paused game too).
class ScaleOnEnable : public Engine::Component {
public:
    float scaleFromFactor = 0.7f;
    float duration = 0.5f;
    Engine::Ease easing = Engine::Ease::OutBack;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 savedScale = Engine::Vector3::One();
    Engine::Tween tween;
};

} // namespace Game::UI
