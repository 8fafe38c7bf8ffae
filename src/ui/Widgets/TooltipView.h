#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::UI {

/// A short message over a control. Show pops it up with a scale animation and hides it again after
/// `time` seconds of real time; a forced show or hide switches at once. ShowAnimated/HideAnimated are
/// the other face of the widget: an object switched on and off, with its first child bobbing.
class TooltipView : public Engine::Component {
public:
    static constexpr float ScaleDuration = 0.25f;
    static constexpr float BobHeight = 20.0f;
    static constexpr float BobDuration = 0.5f;

    Engine::Ref<Engine::UI::Text> label;
    /// Seconds a shown message stays before it hides by itself.
    float time = 2.0f;
    /// How high ShowAnimated bobs the first child, and whether the bob runs in real time (on through a
    /// paused game) or in game time.
    float bobHeight = BobHeight;
    bool bobInRealTime = true;

    ~TooltipView() override;

    /// Sets the text unless it is empty; forced: full size at once; otherwise pops up and starts the
    /// hide timer, unless a timer already runs (then only the text changes).
    void Show(const std::string& text, bool isForce);
    /// Forced: gone at once; otherwise shrinks away. Both stop the hide timer.
    void Hide(bool isForce);
    void ShowAnimated();
    void HideAnimated();

    bool IsHideTimerRunning() const { return hideTimer.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void StopHideTimer();
    void StopBobbing();

    Engine::Tween hideTimer;
    Engine::Tween scaleTween;
    Engine::Tween bobTween;
};

} // namespace Game::UI
