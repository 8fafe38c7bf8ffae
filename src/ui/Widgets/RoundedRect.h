#pragma once

#include "engine/ui/Graphic.h"

#include <array>
#include <vector>

namespace Game::UI {

/// A rectangle with rounded corners, drawn in its colour: one radius for every corner or one per corner,
/// fitted so that the two corners of a side never need more than the side's length. With `smoothEdge` the
/// arcs fade out over about one screen pixel.
class RoundedRect : public Engine::UI::Graphic {
public:
    // Corner indices, the order of the radii.
    static constexpr int RT = 0;
    static constexpr int LT = 1;
    static constexpr int LB = 2;
    static constexpr int RB = 3;
    /// A corner of this radius or less is sharp.
    static constexpr float radiusMin = 0.001f;
    static constexpr float radiusMax = 1000.0f;
    static constexpr float halfPi = 1.57079632679f;
    static constexpr float quarterPi = 0.78539816339f;

    /// One common radius, or the radii of the corners right-top, left-top, left-bottom, right-bottom;
    /// values outside 0..radiusMax are clamped.
    std::vector<float> radius{0.0f};
    /// Canvas units of one screen pixel; set by UpdatePixelsPerUnit and whenever the mesh is built.
    float unitsPerPixel = 1.0f;

    bool SmoothEdge() const { return smoothEdge; }
    void SetSmoothEdge(bool value) { smoothEdge = value; }
    bool IsSameRadius() const { return radius.size() == 1; }
    void SetRadius(float commonRadius);
    void SetRadius(float rightTop, float leftTop, float leftBottom, float rightBottom);
    void UpdatePixelsPerUnit();

    /// The radii of the four corners in corner order, fitted to the sides of a `width` × `height` rectangle.
    std::array<float, 4> FittedRadii(float width, float height) const;

protected:
    void OnPopulateMesh(Engine::UI::UIMesh& mesh) const override;

private:
    /// 1 ÷ the canvas scale factor, 1 without a canvas.
    float CurrentUnitsPerPixel() const;

    bool smoothEdge = true;
};

} // namespace Game::UI
