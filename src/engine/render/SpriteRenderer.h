#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/WorldRenderer.h"

#include <string>

namespace Engine {

/// A picture standing in the world and always facing the camera (units, enemies, effects). It is posed
/// by the animator on its object or a parent (bob, lunge, fall).
class SpriteRenderer final : public WorldRenderer {
public:
    SpriteRenderer() : WorldRenderer(Kind::Sprite) {}

    /// Picture name (content/art/<name>.svg); empty draws the tint as a plain rectangle.
    std::string sprite;
    Color color = Color::White();
    /// Width and height in world units (times the object's scale).
    Vector2 size{1.0f, 1.0f};
    /// The point of the picture placed at the object's position, as a fraction of its size; the default
    /// stands the picture on its bottom edge.
    Vector2 pivot{0.5f, 0.0f};
    bool flipX = false;
    /// Added to the distance from the camera when sorting; positive moves it back.
    float sortOffset = 0.0f;
};

} // namespace Engine
