/*
 * Builds the merge area of a scene under one root: the board with its frame, the shop, and the
 * drag object with its collider and the tile storage. BuildMergeBoardArea registers the templates
 * and fills in the board, then the helpers place the shop, the storage and the drag collider by
 * the local z values the board gives them. The links from the board to the shop and the storage
 * are set once those exist. Everything is laid out in the root's x-z plane, with z falling from
 * the board towards the storage.
 */
#include "scenes/board/MergeBoardBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/QuadRenderer.h"
#include "merge/MergeBurstView.h"
#include "merge/MergeGridViewController.h"
#include "merge/MergeHighlightViewController.h"
#include "merge/drag/MergeDragTemplates.h"
#include "merge/drag/MergeDragViewController.h"
#include "merge/shop/MergeShopTemplates.h"
#include "merge/shop/MergeShopTileStorageViewController.h"
#include "merge/shop/MergeShopViewController.h"
#include "merge/templates/MergeBoardTemplates.h"

#include <algorithm>
#include <string>

namespace Game::Scenes {

using Merge::MergeBoardTemplates;
using Merge::MergeDragTemplates;
using Merge::MergeShopTemplates;

namespace {

Engine::QuadRenderer& AddPicture(Engine::GameObject& object, const std::string& sprite, Engine::Vector2 size,
                                 float sortOffset) {
    auto& quad = object.AddComponent<Engine::QuadRenderer>();
    quad.size = size;
    quad.sprite = sprite;
    quad.sortOffset = sortOffset;
    return quad;
}

void BuildFrame(Engine::GameObject& root, const MergeBoardSettings& settings) {
    // A frame one third of a cell wider than the cells, drawn behind them.
    Engine::GameObject& frame = Engine::GameObject::Create("BoardFrame", &root.transform());
    auto& quad = frame.AddComponent<Engine::QuadRenderer>();
    // Half the margin shows on each side: with cells of 1 and a board of 5 by 4, the frame is
    // about 5.33 by 4.33. The cell's width sets the margin on both axes, so the rim stays even
    // when cells are not square.
    const float margin = settings.cellSize.x / 3.0f;
    quad.size = {settings.cellSize.x * static_cast<float>(settings.width) + margin,
                 settings.cellSize.y * static_cast<float>(settings.height) + margin};
    quad.color = Engine::Color::FromRgb(0x3B5A2C);
    quad.sortingOrder = -1; // under every cell, wherever the camera looks from
}

Merge::MergeShopViewController& BuildShop(Engine::GameObject& root,
                                          const Merge::MergeGridViewController& board,
                                          const MergeBoardSettings& settings) {
    Engine::GameObject& object = Engine::GameObject::Create("MergeShopArea", &root.transform());
    object.transform().SetLocalPosition({0.0f, 0.0f, board.ShopAreaLocalZ()});
    auto& shop = object.AddComponent<Merge::MergeShopViewController>();
    shop.shopWidth = settings.shopWidth;
    shop.shopHeight = settings.shopHeight;
    shop.mergeShopCellPrefab = MergeShopTemplates::MergeShopCellView;
    Engine::GameObject& view = Engine::GameObject::Create("ShopAreaView", &object.transform());
    AddPicture(view, "board/shop_area", {1.0f, 1.0f}, 0.4f);
    shop.shopAreaView = view;
    return shop;
}

Merge::MergeShopTileStorageViewController& BuildStorage(Engine::GameObject& dragObject,
                                                        const Merge::MergeGridViewController& board,
                                                        const MergeBoardSettings& settings) {
    Engine::GameObject& object =
        Engine::GameObject::Create("MergeShopTileStorageArea", &dragObject.transform());
    // The drag object gets no position of its own, so a z measured in the board's space fits here
    // too. Moving the drag object would shift the storage away from the place the board reports.
    object.transform().SetLocalPosition({0.0f, 0.0f, board.CellsTileStorageAreaLocalZ()});
    auto& storage = object.AddComponent<Merge::MergeShopTileStorageViewController>();
    storage.mergeTileCellPrefab = MergeShopTemplates::MergeTileCellView;
    storage.tileViewPrefab = MergeShopTemplates::MergeCellsTileView;
    // Slightly above the drag view's collider, so that presses on the area hit this collider first.
    Engine::GameObject& view = Engine::GameObject::Create("StorageAreaView", &object.transform());
    view.transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    const float fill = settings.storageAreaFill;
    AddPicture(view, "board/storage_area", {fill, fill}, 0.3f);
    auto& collider = view.AddComponent<Engine::BoxCollider>();
    // The box is 0.02 thick around a height of 0.05, so its underside is at 0.04, clear of the
    // drag collider's top at 0. It is as wide as the picture, so both must change together.
    collider.size = {fill, 0.02f, fill};
    storage.storageAreaView = view;
    storage.areaCollider = collider;
    return storage;
}

/// A box whose top face lies on the floor, over the board and everything below it down to the storage area.
void AddDragCollider(Engine::GameObject& dragObject, const Merge::MergeGridViewController& board,
                     const MergeBoardSettings& settings) {
    const float margin = settings.dragColliderMargin;
    const float boardHalfWidth = settings.cellSize.x * static_cast<float>(settings.width) * 0.5f;
    // The storage counts as four cells across, reduced to the share its picture fills.
    const float storageHalf = settings.cellSize.x * 4.0f * settings.storageAreaFill * 0.5f;
    // The widest of the three areas decides. With cells of 1, a board 5 wide, a shop 6 wide and a
    // fill of 0.9, the halves are 2.5, 3 and 1.8; a margin of 0.5 makes the result 3.5.
    const float halfWidth = std::max({boardHalfWidth, settings.shopWidth * 0.5f, storageHalf}) + margin;
    const float top = settings.cellSize.y * static_cast<float>(settings.height) * 0.5f + margin;
    const float storageBottom =
        board.CellsTileStorageAreaLocalZ() - settings.cellSize.y * 4.0f * settings.storageAreaFill * 0.5f;
    const float shopBottom = board.ShopAreaLocalZ() - settings.shopHeight * 0.5f;
    // Smaller z is further down, so the lower of the two bottom edges counts and the margin is
    // subtracted.
    const float bottom = std::min(storageBottom, shopBottom) - margin;
    constexpr float thickness = 0.1f;
    auto& collider = dragObject.AddComponent<Engine::BoxCollider>();
    // Half the thickness down puts the top face at y = 0. In z the box is centred between its
    // edges: top 3 and bottom -7 give a centre of -2 and a length of 10.
    collider.center = {0.0f, -thickness * 0.5f, (top + bottom) * 0.5f};
    collider.size = {halfWidth * 2.0f, thickness, top - bottom};
}

} // namespace

MergeBoardObjects BuildMergeBoardArea(Engine::Scene& scene, const MergeBoardSettings& settings) {
    // Registered before the views that refer to these templates are made. Only the board's
    // templates take the cell size.
    MergeBoardTemplates::RegisterAll(settings.cellSize);
    MergeShopTemplates::RegisterAll();
    MergeDragTemplates::RegisterAll();

    Engine::GameObject& root = scene.CreateGameObject("MergeGrid");
    auto& board = root.AddComponent<Merge::MergeGridViewController>();
    // Filled in before the helpers run, as they ask the board where the shop and the storage lie.
    board.width = settings.width;
    board.height = settings.height;
    board.cellSize = settings.cellSize;
    board.unitSpawnRotation = settings.unitSpawnRotation;
    board.shopAreaOffset = settings.shopAreaOffset;
    board.cellsTileStorageAreaOffset = settings.cellsTileStorageAreaOffset;
    board.mergeCellPrefab = MergeBoardTemplates::MergeCellView;
    board.mergeCellHighlightPrefab = MergeBoardTemplates::MergeCellHighlightView;
    BuildFrame(root, settings);
    Engine::GameObject::Create("MergeBursts", &root.transform()).AddComponent<Merge::MergeBurstView>();

    MergeBoardObjects objects;
    // These pointers own nothing: the components belong to the scene's objects and must not be
    // used after those are gone.
    objects.board = &board;
    objects.shop = &BuildShop(root, board, settings);
    board.shopArea = objects.shop;

    Engine::GameObject& dragObject = Engine::GameObject::Create("MergeDragView", &root.transform());
    // The markers first: the drag view takes them from its object when it wakes.
    dragObject.AddComponent<Merge::MergeHighlightViewController>().additionalCellHighlighting =
        settings.additionalCellHighlighting;
    auto& drag = dragObject.AddComponent<Merge::MergeDragViewController>();
    drag.draggingOffset = settings.draggingOffset;
    drag.mergeUnitShape = MergeDragTemplates::MergeUnitShape;
    AddDragCollider(dragObject, board, settings);
    objects.drag = &drag;
    objects.storage = &BuildStorage(dragObject, board, settings);
    board.mergeShopTileStorageArea = objects.storage;
    return objects;
}

Merge::MergeGridViewController& BuildMergeBoard(Engine::Scene& scene, const MergeBoardSettings& settings) {
    // The shop, the storage and the drag view are built all the same; only the pointers to them
    // are dropped.
    return *BuildMergeBoardArea(scene, settings).board;
}

} // namespace Game::Scenes
