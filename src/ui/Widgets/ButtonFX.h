#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Graphic;
}

namespace Game::UI {

class ISelectablePlus;

/// Press feedback for a ButtonPlus or TogglePlus on its object or above: a press pops the control up and
/// squeezes it (and turns it by `pressRotation`), a release brings it back, a refused click shakes it
/// sideways. ShowHighlight makes the highlight graphics blink to draw the player's eye (a hint).
class ButtonFX : public Engine::Component {
public:
    static constexpr float pressPreScale = 1.4142135f;
    static constexpr float pressPostScale = 0.8740321f;
    static constexpr float pressDuration = 0.2f;
    static constexpr float pressPreDuration = 0.0763932f;
    static constexpr float pressPostDuration = 0.1236068f;
    static constexpr float releaseDuration = 0.2f;
    static constexpr float refusalDuration = 0.3236068f;
    static constexpr int refusalVibrato = 15;
    static constexpr float highlightFadeDuration = 0.381966f;

    /// Scaled on press; the control's rectangle when not set.
    Engine::Ref<Engine::Transform> scaleTarget;
    /// Turned on press; the control's rectangle when not set.
    Engine::Ref<Engine::Transform> rotationTarget;
    /// Degrees about z on press; 0 turns nothing.
    float pressRotation = 0.0f;
    float pressRestoreRotationDuration = 0.2f;
    /// Graphics shown only while highlighted.
    std::vector<Engine::Ref<Engine::UI::Graphic>> highlights;
    /// The lowest opacity of the blink, 0 to 255.
    float highlightBlinkAlpha = 128.0f;
    /// Seconds of one blink there and back.
    float highlightBlinkPeriod = 1.0f;

    /// The control it follows while it lives; nullptr before activation.
    ISelectablePlus* Button() const;
    void ShowHighlight(bool show);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPress();
    void OnRelease();
    void OnRefusal();
    void StopListening(bool refusalToo);
    void KillPressTweens();
    void KillHighlightTweens();

    /// The control's component; the control itself is found from it each time, so a destroyed control is
    /// never reached.
    Engine::Ref<Engine::Component> buttonComponent;
    bool listening = false;
    float initialAngle = 0.0f;
    Engine::Tween scaleTween;
    Engine::Tween rotationTween;
    std::vector<Engine::Tween> highlightTweens;
};

} // namespace Game::UI
