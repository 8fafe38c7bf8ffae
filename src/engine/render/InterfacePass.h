#pragma once

#include "engine/render/RenderList.h"

namespace Engine {

class SceneManager;

/// Collects the interface of the loaded scenes in the order the pointer's hit tests use, read backwards:
/// the canvases that draw on their own by sort order (then scene order), and in each canvas its images
/// and labels in hierarchy order.
/// Labels are laid out into lines of text runs and inline pictures here, so a backend only draws glyph
/// strings and triangles.
class InterfacePass {
public:
    static void Collect(const SceneManager& scenes, Vector2 screenSize, RenderList& out);
};

} // namespace Engine
