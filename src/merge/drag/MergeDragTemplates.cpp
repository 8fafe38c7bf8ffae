/*
 * Registers the template for one outline cell, which gives a new object a single quad.
 */
#include "merge/drag/MergeDragTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/QuadRenderer.h"

namespace Game::Merge {

void MergeDragTemplates::RegisterAll() {
    Engine::Templates::Register(MergeUnitShape, [](Engine::GameObject& root) {
        auto& quad = root.AddComponent<Engine::QuadRenderer>();
        // Slightly under one unit, leaving a gap of 0.04 between neighbours spaced one unit apart.
        quad.size = {0.96f, 0.96f};
        quad.sprite = "board/outline_cell";
        quad.sortOffset = -0.3f; // over the cells and their markers
    });
}

} // namespace Game::Merge
