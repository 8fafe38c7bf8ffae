#pragma once

#include "balance/UnitsOnLocationsInfo.h"
#include "camera/CameraMoveController.h"
#include "engine/core/Camera.h"
#include "engine/di/Implements.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/render/QuadRenderer.h"
#include "merge/IUnlockCellsController.h"
#include "merge/MergeBoardFixture.h"
#include "merge/MergeCellView.h"
#include "merge/MergeHighlightViewController.h"
#include "merge/drag/MergeDragTemplates.h"
#include "merge/drag/MergeDragViewController.h"
#include "merge/shop/MergeShopTemplates.h"
#include "merge/shop/MergeShopTileStorageViewController.h"
#include "merge/shop/MergeShopViewController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MergeTest {

using Game::Merge::MergeDragViewController;
using Game::Merge::MergeShopTileStorageViewController;
using Game::Merge::MergeShopViewController;

/// Opens the cells under a dropped tile unless one of them is open already, and remembers every call.
class FakeUnlockCells : public Game::Merge::IUnlockCellsController {
public:
    using Interfaces = Engine::DI::Implements<Game::Merge::IUnlockCellsController>;

    bool TryUnlockCells(const std::vector<MergeCell*>& cells, Game::Buffs::EntityBuffType buff) override {
        std::vector<std::pair<int, int>> seen;
        bool anyOpen = false;
        for (const MergeCell* cell : cells) {
            seen.emplace_back(cell->X(), cell->Z());
            anyOpen = anyOpen || cell->IsUnlocked();
        }
        calls.push_back(seen);
        if (anyOpen) {
            return false;
        }
        for (MergeCell* cell : cells) {
            cell->UnlockCell().SetBuff(buff);
        }
        return true;
    }

    std::vector<std::vector<std::pair<int, int>>> calls;
};

/// The real board with the real shop, tile storage area and drag view below it, as the location scene
/// lays them out: a 5 × 4 board of 2 × 2 cells at the origin, the shop one cell below it, the storage area
/// below the shop, the drag view's collider with its top on the floor over all of them. A perspective
/// camera looks at the whole, and pointer input goes through the real event system.
class MergeShopAreasFixture : public MergeBoardFixture {
protected:
    static constexpr float ShopWidth = 10.0f;

    MergeShopAreasFixture() {
        Game::Merge::MergeShopTemplates::RegisterAll();
        Game::Merge::MergeDragTemplates::RegisterAll();
    }

    /// The location's unit kinds for restocks.
    void SetShopKinds(const std::string& collections) {
        auto table = std::make_shared<Game::Balance::UnitsOnLocationsInfo>();
        table->LoadStoredRows("Location\tCollection\n" + collections, "units_on_locations.tsv", nullptr);
        balance->tables.push_back(table);
    }

    /// Builds the areas and the camera, then opens the board with every cell open unless told otherwise.
    void OpenAreas(bool openAllCells = true, float shopWidth = ShopWidth) {
        if (openAllCells) {
            OpenAllCellsInSave();
        }
        extraRegistrations = [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterComponent(shop).AsImplementedInterfaces().AsSelf();
            builder.RegisterComponent(storageArea).AsImplementedInterfaces().AsSelf();
            builder.RegisterInstance(unlock).AsImplementedInterfaces();
            builder.RegisterInstance(cameraMove).AsSelf();
            if (moreRegistrations) {
                moreRegistrations(builder);
            }
        };
        OpenWith([this, shopWidth] { BuildAreas(shopWidth); });
    }

    Engine::Vector2 ScreenPoint(Engine::Vector3 world) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_TRUE(screen.x >= 0.0f && screen.x < static_cast<float>(Engine::Screen::width()) &&
                    screen.y >= 0.0f && screen.y < static_cast<float>(Engine::Screen::height()))
            << "off screen: " << screen.x << ", " << screen.y;
        return {screen.x, screen.y};
    }

    Engine::Vector3 CellCentre(int x, int z) const { return board->GetCell(x, z)->CellWorldPosition(); }

    void Press(Engine::Vector3 world) {
        events->PointerDown(ScreenPoint(world));
        runtime.Step(Frame);
    }
    void MoveTo(Engine::Vector3 world) {
        events->PointerMove(ScreenPoint(world));
        runtime.Step(Frame);
    }
    void MoveToScreen(Engine::Vector2 screen) {
        events->PointerMove(screen);
        runtime.Step(Frame);
    }
    void Release(Engine::Vector3 world) {
        events->PointerUp(ScreenPoint(world));
        runtime.Step(Frame);
    }
    /// Press, a few moves on the straight line, release.
    void DragAndDrop(Engine::Vector3 from, Engine::Vector3 to) {
        Press(from);
        for (int step = 1; step <= 4; ++step) {
            MoveTo(from + (to - from) * (static_cast<float>(step) / 4.0f));
        }
        Release(to);
    }

    Engine::Camera* camera = nullptr;
    MergeShopViewController* shop = nullptr;
    MergeShopTileStorageViewController* storageArea = nullptr;
    MergeDragViewController* drag = nullptr;
    Game::Merge::MergeHighlightViewController* markers = nullptr;
    std::shared_ptr<FakeUnlockCells> unlock = std::make_shared<FakeUnlockCells>();
    std::shared_ptr<Game::Camera::CameraMoveController> cameraMove;
    /// Further services of the scope, added by a test before OpenAreas.
    std::function<void(Engine::DI::ContainerBuilder&)> moreRegistrations;
    std::unique_ptr<Engine::EventSystem> events = std::make_unique<Engine::EventSystem>(runtime);

private:
    void BuildAreas(float shopWidth) {
        // The components wake once their designer values are set, as in a scene build.
        Engine::Runtime::AwakeBatch batch(runtime);
        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->tag = Engine::Camera::MainCameraTag;
        cameraObject.transform().SetPosition({0.0f, 24.0f, -16.0f});
        cameraObject.transform().LookAt(Engine::Vector3{0.0f, 0.0f, -3.0f});
        cameraMove = std::make_shared<Game::Camera::CameraMoveController>(*camera);

        Engine::Transform& root = board->transform();
        Engine::GameObject& shopObject = Engine::GameObject::Create("MergeShopArea", &root);
        shopObject.transform().SetLocalPosition({0.0f, 0.0f, board->ShopAreaLocalZ()});
        shop = &shopObject.AddComponent<MergeShopViewController>();
        shop->shopWidth = shopWidth;
        shop->shopHeight = 2.6f;
        shop->mergeShopCellPrefab = Game::Merge::MergeShopTemplates::MergeShopCellView;
        Engine::GameObject& shopView = Engine::GameObject::Create("ShopAreaView", &shopObject.transform());
        shopView.AddComponent<Engine::QuadRenderer>();
        shop->shopAreaView = shopView;
        board->shopArea = shop;

        Engine::GameObject& dragObject = Engine::GameObject::Create("MergeDragView", &root);
        markers = &dragObject.AddComponent<Game::Merge::MergeHighlightViewController>();
        markers->additionalCellHighlighting = true;
        drag = &dragObject.AddComponent<MergeDragViewController>();
        drag->mergeUnitShape = Game::Merge::MergeDragTemplates::MergeUnitShape;
        drag->draggingOffset = {0.0f, 0.05f, 0.0f};
        auto& boardCollider = dragObject.AddComponent<Engine::BoxCollider>();
        boardCollider.center = {0.0f, -0.05f, -3.5f};
        boardCollider.size = {12.0f, 0.1f, 17.0f}; // x −6…6, z −12…5, top face on the floor

        board->cellsTileStorageAreaOffset = -2.0f;
        Engine::GameObject& storageObject =
            Engine::GameObject::Create("MergeShopTileStorageArea", &dragObject.transform());
        storageObject.transform().SetLocalPosition({0.0f, 0.0f, board->CellsTileStorageAreaLocalZ()});
        storageArea = &storageObject.AddComponent<MergeShopTileStorageViewController>();
        storageArea->mergeTileCellPrefab = Game::Merge::MergeShopTemplates::MergeTileCellView;
        storageArea->tileViewPrefab = Game::Merge::MergeShopTemplates::MergeCellsTileView;
        Engine::GameObject& storageView =
            Engine::GameObject::Create("StorageAreaView", &storageObject.transform());
        storageView.transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
        auto& storageCollider = storageView.AddComponent<Engine::BoxCollider>();
        storageCollider.size = {0.75f, 0.02f, 0.75f};
        storageArea->storageAreaView = storageView;
        storageArea->areaCollider = storageCollider;
        board->mergeShopTileStorageArea = storageArea;
    }
};

} // namespace MergeTest
