#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/WorldRenderer.h"

#include <string>

namespace Engine {

/// A flat rectangle lying on the ground (the object's local x-z plane, centred on its position): board
/// tiles, cells, the arena floor. Flat things are drawn before everything that stands in the world.
class QuadRenderer final : public WorldRenderer {
public:
    QuadRenderer() : WorldRenderer(Kind::Quad) {}

    /// Extent along the object's local x and z axes, in world units (times the object's scale).
    Vector2 size{1.0f, 1.0f};
    Color color = Color::White();
    /// Picture name (content/art/<name>.svg); empty draws a plain colour.
    std::string sprite;
    /// Added to the distance from the camera when sorting; positive moves it back.
    float sortOffset = 0.0f;
};

} // namespace Engine
