#pragma once

#include "engine/render/RenderList.h"

namespace Engine {

class Camera;

/// Collects the world's enabled renderers (ground quads, standing sprites, lines), projects them with the
/// camera, leaves out what the camera cannot see, and sorts them back to front:
/// flat ground first, then everything standing, each by sorting order and then by distance.
class WorldPass {
public:
    static void Collect(const Camera& camera, Vector2 screenSize, RenderList& out);
};

} // namespace Engine
