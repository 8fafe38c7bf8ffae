/*
 * Registers two named builders that assemble a cell floor and a cell marker on a given root
 * object. Both capture the looks by value, so they can run after RegisterAll has returned and its
 * argument, possibly a temporary, is gone.
 */
#include "merge/templates/MergeBoardTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/QuadRenderer.h"
#include "merge/MergeCellHighlightView.h"
#include "merge/MergeCellView.h"

#include <string>

namespace Game::Merge {

namespace {

/// A flat child quad; the floor view scales its root to half the cell, so the quad is twice the fill.
Engine::GameObject& Quad(Engine::GameObject& root, const std::string& name, Engine::Color color, float size,
                         float height, float sortOffset) {
    Engine::GameObject& child = Engine::GameObject::Create(name, &root.transform());
    child.transform().SetLocalPosition({0.0f, height, 0.0f});
    auto& quad = child.AddComponent<Engine::QuadRenderer>();
    quad.size = {size, size};
    quad.color = color;
    quad.sortOffset = sortOffset;
    return child;
}

} // namespace

void MergeBoardTemplates::RegisterAll(Engine::Vector2 cellSize, const Looks& looks) {
    Engine::Templates::Register(MergeCellView, [looks](Engine::GameObject& root) {
        auto& view = root.AddComponent<Merge::MergeCellView>();
        // The default fill of 0.94 gives a quad of 1.88, which on a root scaled to half a cell
        // covers 0.94 of the cell.
        const float fill = 2.0f * looks.tileFill;
        view.lightCellTiles = {&Quad(root, "LightTile_0", looks.lightTile, fill, 0.0f, 0.2f),
                               &Quad(root, "LightTile_1", looks.lightTileAlternative, fill, 0.0f, 0.2f)};
        view.darkCellTiles = {&Quad(root, "DarkTile_0", looks.darkTile, fill, 0.0f, 0.2f)};
        // This quad is not switched off below, so a newly built floor shows the locked look alone.
        view.lockedCellTile = &Quad(root, "LockedTile", looks.lockedTile, fill, 0.0f, 0.2f);
        // Covers 0.7 of the tile's width and lies 0.01 higher, so the two do not share a plane.
        Engine::GameObject& mark = Quad(root, "BuffMark", Engine::Color::White(), fill * 0.7f, 0.01f, 0.1f);
        view.buffMark = mark.GetComponent<Engine::QuadRenderer>();
        mark.SetActive(false);
        for (const auto& tile : view.lightCellTiles) {
            tile->SetActive(false);
        }
        view.darkCellTiles.front()->SetActive(false);
    });
    Engine::Templates::Register(MergeCellHighlightView, [looks, cellSize](Engine::GameObject& root) {
        auto& quad = root.AddComponent<Engine::QuadRenderer>();
        // Takes the cell size undoubled because this quad sits on the root itself, not on a child
        // of a half-scaled root.
        quad.size = cellSize;
        quad.sortOffset = -0.1f;
        auto& marker = root.AddComponent<Merge::MergeCellHighlightView>();
        marker.minScale = 0.85f;
        marker.maxScale = 1.0f;
        // The disabled look is a fully transparent colour, so the marker can stay in place without
        // being seen.
        marker.disabledMaterial = {Engine::Color::Clear(), {}};
        marker.enabledMaterial = {looks.enabledMarker, {}};
        marker.occupiedMaterial = {looks.occupiedMarker, {}};
        marker.suitableMaterial = {looks.suitableMarker, {}};
    });
}

} // namespace Game::Merge
