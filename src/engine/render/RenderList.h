#pragma once

#include "engine/core/Camera.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// One corner of a drawn triangle, in screen pixels (origin bottom-left, y up), with its colour and its
/// place in the picture (0..1, origin bottom-left).
struct RenderVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

/// One thing to draw, already projected: triangles (tiles, sprites, lines, interface images, inline
/// pictures) or a run of text on one line.
struct RenderItem {
    enum class Kind { Mesh, Text };

    Kind kind = Kind::Mesh;
    /// Picture name for meshes; empty for a plain colour.
    std::string texture;
    std::vector<RenderVertex> vertices;
    std::vector<std::uint32_t> indices; ///< Three per triangle.
    /// Screen rectangle around the item. For text: the line box the run sits in, from its left edge.
    Rect bounds;
    /// Distance from the camera used for sorting (world items).
    float depth = 0.0f;
    /// Text only: the characters, the glyph size in pixels and their colour.
    std::string text;
    float fontSize = 0.0f;
    Color color = Color::White();
    /// The object that asked for it, for tests and diagnostics.
    std::int64_t sourceId = 0;
    std::string sourceName;
    /// Drawn by a sprite at rest (SpritePose::resting): its changes alone leave the screen still.
    bool resting = false;
};

/// Everything one frame draws, in drawing order: the world back to front, then the interface canvases
/// by their sort order.
struct RenderList {
    Color clearColor = Color::Black();
    Vector2 screenSize;
    std::vector<RenderItem> world;
    std::vector<RenderItem> ui;
    /// World items left out because they lay outside the view or behind the camera.
    std::size_t culled = 0;

    void Clear() {
        world.clear();
        ui.clear();
        culled = 0;
    }
    /// The first item (world, then interface) made by an object of that name, or nullptr.
    const RenderItem* FindBySource(const std::string& name) const {
        for (const auto* list : {&world, &ui}) {
            for (const auto& item : *list) {
                if (item.sourceName == name) {
                    return &item;
                }
            }
        }
        return nullptr;
    }
};

} // namespace Engine
