#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::UI {

/// Distances from the four edges of a rectangle, in canvas units (or fractions, for texture borders).
struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool operator==(const Border&) const = default;
};

/// A sprite drawn in the element's rectangle, tinted with the colour.
///
/// - Simple: the whole sprite stretched over the rectangle.
/// - Sliced: nine parts; the corners keep the `border` size, the edges stretch along one axis and the
///   centre along both. `spriteBorder` gives the same cut in the sprite as fractions of its size.
/// - Filled: only a part of the sprite is shown, `fillAmount` (0..1) of it, growing from `fillOrigin`:
///   horizontally (0 left, 1 right), vertically (0 bottom, 1 top) or round the centre (0 bottom,
///   1 right, 2 top, 3 left; clockwise unless `fillClockwise` is false).
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// Name of the sprite among the loaded pictures; empty draws a plain rectangle of the colour.
    std::string sprite;
    Type type = Type::Simple;
    Border border;
    Border spriteBorder;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

protected:
    void OnPopulateMesh(UIMesh& mesh) const override;

private:
    void AddSliced(UIMesh& mesh, const Rect& area) const;
    void AddFilled(UIMesh& mesh, const Rect& area) const;
    void AddRadial(UIMesh& mesh, const Rect& area, float amount) const;
};

} // namespace Engine::UI
