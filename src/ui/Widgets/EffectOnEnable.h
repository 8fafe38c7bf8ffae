#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Ease.h"

namespace Game::UI {

/// Brings its panel in on every activation: slides it from `fromPos` to its place and fades its opacity
/// group from `fromAlpha` to its opacity (each only when it differs), over `duration`. The place and the
/// opacity are those the panel had when it was made.
class EffectOnEnable : public Engine::Component {
public:
    Engine::Vector2 fromPos;
    float fromAlpha = 1.0f;
    float duration = 0.5f;
    Engine::Ease ease = Engine::Ease::OutBack;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Vector2 restingPosition;
    float restingAlpha = 1.0f;
};

} // namespace Game::UI
