#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/UIMesh.h"
#include "ui/Widgets/ColorGradient.h"

namespace Game::UI {

/// Colours the mesh of the graphic on its object along a colour curve, in one of six layouts over the
/// mesh's bounds. Each vertex takes the red, green and blue of the curve and keeps its own alpha, so a
/// see-through graphic stays see-through.
class Gradient : public Engine::Component, public Engine::UI::IMeshModifier {
public:
    enum class Style {
        Horizontal = 0, ///< left to right
        Vertical = 1,   ///< bottom to top
        Diagonal = 2,   ///< bottom-left to top-right
        Codiagonal = 3, ///< top-left to bottom-right
        Radial = 4,     ///< from the centre: 1 at the middle of each side
        Angular = 5,    ///< round the pivot, counter-clockwise from its right
    };

    Style style = Style::Horizontal;
    ColorGradient gradient = ColorGradient::Between(Engine::Color::White(), Engine::Color::Black());

    const ColorGradient& Colors() const { return gradient; }
    void SetColors(ColorGradient value) { gradient = std::move(value); }

    /// The bounds of the last mesh and 1 ÷ their size (at least one unit).
    Engine::Vector2 min;
    Engine::Vector2 max;
    Engine::Vector2 normalizer{1.0f, 1.0f};

    /// Throws std::logic_error "Style = <number>" for a style outside the six.
    void ModifyMesh(Engine::UI::UIMesh& mesh) override;

    /// The curve position of a point at (u, v), both 0..1 across the bounds; `pivot` for Angular.
    static float CurvePosition(Style style, float u, float v, Engine::Vector2 pivot);
};

} // namespace Game::UI
