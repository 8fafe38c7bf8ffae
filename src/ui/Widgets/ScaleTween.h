#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Game::UI {

/// Grows its object (or `target`) from `startScale` to `endScale`, or back to the scale it had when it
/// was made (`isStartScaleSaving`); on activation when `playOnEnable`.
class ScaleTween : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    float startScale = 0.0f;
    float endScale = 1.0f;
    bool isStartScaleSaving = false;
    float duration = 0.5f;
    Engine::Ease ease = Engine::Ease::OutBounce;
    bool playOnEnable = false;

    void Play(std::function<void()> onFinished = {});
    /// Plays and returns the tween; at its end the scale is set to the end scale and `onFinished` runs.
    Engine::Tween PlayScale(std::function<void()> onFinished = {});
    /// The end scale at once.
    void ResetScale();
    /// Scale zero at once.
    void ResetToZero();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Transform* Target() const;
    Engine::Vector3 EndScale() const;

    Engine::Vector3 savedScale = Engine::Vector3::One();
    Engine::Tween tween;
};

} // namespace Game::UI
