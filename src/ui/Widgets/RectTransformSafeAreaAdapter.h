#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace Game::UI {

/// Keeps a full-screen panel out of notches and rounded corners: before its first frame it anchors the
/// chosen sides of its rectangle to the screen's safe area (on a desktop window, the whole window).
class RectTransformSafeAreaAdapter : public Engine::Component {
public:
    /// Sides as flags.
    enum Side : int {
        Left = 256,
        Bottom = 512,
        Right = 1024,
        Top = 2048,
        Horizontal = Left | Right,
        Vertical = Bottom | Top,
        All = Horizontal | Vertical,
    };

    int impact = All;

    /// Sets the anchors of the sides in `impact` from `safeArea` on a screen of `screenSize` pixels.
    void Apply(Engine::Rect safeArea, Engine::Vector2 screenSize);

protected:
    void Start() override;
};

} // namespace Game::UI
