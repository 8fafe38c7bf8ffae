#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "ui/Widgets/ColorGradient.h"
#include "ui/Widgets/RectGeometry.h"

namespace Engine::UI {
class Graphic;
class RectTransform;
class Toggle;
} // namespace Engine::UI

namespace Game::UI {

/// The look of an on/off switch over a toggle: a knob that slides between two places and a graphic whose
/// colour runs along a curve from off (0) to on (1). While active it follows the toggle's value with a
/// short slide; it shows the current value at once when it becomes active; a press tints the graphic.
class Switch : public Engine::Component, public Engine::IPointerDownHandler {
public:
    /// The toggle it follows; the one on its own object when not set.
    Engine::Ref<Engine::UI::Toggle> toggle;
    /// The sliding knob.
    Engine::Ref<Engine::UI::RectTransform> switchRect;
    Engine::Ref<Engine::UI::Graphic> graphic;
    RectGeometry rectOn;
    RectGeometry rectOff;
    ColorGradient colorRange;
    float animationDuration = 0.15f;
    Engine::Ease placeEaseOn = Engine::Ease::OutExpo;
    Engine::Ease placeEaseOff = Engine::Ease::OutExpo;
    Engine::Color pressOnBlendColor = Engine::Color::White();
    Engine::Color pressOffBlendColor = Engine::Color::White();

    Engine::UI::Toggle* Toggle() const;

    /// The knob at its place and the graphic in its colour for `isOn`, at once.
    void ShowInstant(bool isOn);
    /// The knob slides from where it is and the colour blends over `animationDuration`.
    void ShowAnimated(bool isOn);

    void OnPointerDown(const Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopFollowing();

    Engine::Sequence sequence;
    Engine::Tween pressTween;
    Engine::ListenerToken valueToken;
    Engine::Ref<Engine::UI::Toggle> followed;
};

} // namespace Game::UI
