/*
 * Registers builder functions for the shop place, the tile cell and the tile picture. Each builder
 * fills an empty root with its view component, and the two cell builders add flat quads through a
 * shared helper. Floors and marks start switched off, so a fresh copy shows none of them until its
 * view or another caller turns them on.
 */
#include "merge/shop/MergeShopTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/QuadRenderer.h"
#include "merge/MergeCellView.h"
#include "merge/MergeCellsTileView.h"

#include <string>

namespace Game::Merge {

namespace {

/// A flat child quad; the floor view scales its root to half the cell, so the quad is twice the fill.
Engine::GameObject& Quad(Engine::GameObject& root, const std::string& name, Engine::Color color,
                         const std::string& sprite, float size, float height, float sortOffset) {
    Engine::GameObject& child = Engine::GameObject::Create(name, &root.transform());
    child.transform().SetLocalPosition({0.0f, height, 0.0f});
    auto& quad = child.AddComponent<Engine::QuadRenderer>();
    quad.size = {size, size};
    quad.color = color;
    quad.sprite = sprite;
    quad.sortOffset = sortOffset;
    return child;
}

} // namespace

void MergeShopTemplates::RegisterAll(const Looks& looks) {
    // The looks are captured by value because the overload without arguments passes a temporary.
    // The effect name is copied as a bare pointer, so its text must outlive the registered
    // builders.
    Engine::Templates::Register(MergeShopCellView, [looks](Engine::GameObject& root) {
        auto& view = root.AddComponent<Merge::MergeCellView>();
        // With the default fill of 0.94 the quad measures 1.88; under a root scaled to half a cell
        // it covers 0.94 of the cell.
        const float fill = 2.0f * looks.tileFill;
        view.lightCellTiles = {
            &Quad(root, "LightTile", looks.shopPlace, "board/shop_place", fill, 0.0f, 0.2f)};
        view.darkCellTiles = {
            &Quad(root, "DarkTile", looks.shopPlaceTaken, "board/shop_place", fill, 0.0f, 0.2f)};
        view.lightCellTiles.front()->SetActive(false);
        view.darkCellTiles.front()->SetActive(false);
    });
    Engine::Templates::Register(MergeTileCellView, [looks](Engine::GameObject& root) {
        auto& view = root.AddComponent<Merge::MergeCellView>();
        view.isUnlocked = true; // a tile cell always shows its floor
        const float fill = 2.0f * looks.tileFill;
        view.lightCellTiles = {&Quad(root, "TileCell", looks.tileCell, {}, fill, 0.0f, 0.0f)};
        view.lightCellTiles.front()->SetActive(false);
        // The mark is smaller than the floor and lies 0.01 above it, which keeps the two out of
        // the same plane. By default it measures 1.316, about 0.66 of a cell once the root is
        // scaled.
        Engine::GameObject& mark =
            Quad(root, "BuffMark", Engine::Color::White(), {}, fill * 0.7f, 0.01f, -0.1f);
        view.buffMark = mark.GetComponent<Engine::QuadRenderer>();
        mark.SetActive(false);
    });
    Engine::Templates::Register(MergeCellsTileView, [looks](Engine::GameObject& root) {
        root.AddComponent<Merge::MergeCellsTileView>().buildCellsEffect = looks.buildCellsEffect;
    });
}

} // namespace Game::Merge
