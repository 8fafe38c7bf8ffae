/*
 * Builds the scene a location is played in and wires its parts into one scope. Build first makes
 * sure the run-wide root exists, because the modal and buff entries added next are looked up in
 * its container, and the sounds fetched later are loaded while it is created. The camera, arena,
 * canvas and panels follow, and the views their builders return are handed on to the back key, the
 * tutorial and the LocationScopeContext. The context is built last, from the fields and
 * registration functions gathered on the way.
 */
#include "scenes/LocationScene.h"

#include "app/MainController.h"
#include "app/ScopeContext/LocationScopeContext.h"
#include "balance/BalanceContainer.h"
#include "battle/templates/BattleTemplates.h"
#include "buffs/BuffsInfo.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/RootScope.h"
#include "engine/ui/Canvas.h"
#include "merge/CreatureEntityBehaviour.h"
#include "progress/HideablePanel.h"
#include "scenes/BackKeyBuilder.h"
#include "scenes/LocationArena.h"
#include "scenes/LocationCameraAreas.h"
#include "scenes/ProjectRoot.h"
#include "scenes/SettingsButtonBuilder.h"
#include "scenes/battlescreen/BattleScreenBuilder.h"
#include "scenes/battlescreen/BattleScreenRegistrations.h"
#include "scenes/board/MergeBoardBuilder.h"
#include "scenes/board/MergeShopRegistrations.h"
#include "scenes/board/RerollShopButtonBuilder.h"
#include "scenes/resources/ResourcesDisplayBuilder.h"
#include "scenes/spawn/ArmyScreenBuilder.h"
#include "scenes/tiles/CellsTileBuilder.h"
#include "scenes/tutorial/TutorialBuilder.h"
#include "services/audio/GameSounds.h"
#include "services/audio/SceneMusic.h"
#include "tutorial/TutorialController.h"
#include "ui/Modals/ModalsInfo.h"

#include <string>

namespace Game::Scenes {
namespace {

/// The run-wide assets the location's screens add their entries to: the modal list and the buff pictures.
void AddLocationAssets(Engine::Runtime& runtime) {
    Engine::DI::Container* root = Engine::DI::RootScope::Find(runtime);
    if (root == nullptr) {
        return;
    }
    // The two lookups are independent: a root without the modal list still gets its buff pictures.
    // The objects found belong to the run and not to the scene, so a later location build passes
    // the same ones in again.
    if (auto* modals = root->TryResolve<UI::ModalsInfo>()) {
        AddChooseCellsTileModal(*modals);
    }
    if (const auto* balance = root->TryResolve<Balance::BalanceContainer>()) {
        if (auto* buffs = balance->Get<Buffs::BuffsInfo>()) {
            AddCellsTileBuffSprites(*buffs);
        }
    }
}

} // namespace

void LocationScene::Build(Engine::Scene& scene) {
    ProjectRoot::EnsureBuilt();
    // Units on the board lean their model towards the camera while the merge view is shown.
    Battle::BattleTemplates::RegisterAll([](Engine::GameObject& root, Engine::Transform& model) {
        // The behaviour is added to the unit's root but pointed at the model, so the root's own
        // transform is not the one handed over for turning.
        root.AddComponent<Merge::CreatureEntityBehaviour>().rotatableTransform = &model;
    });
    AddLocationAssets(scene.runtime());

    auto& camera = scene.CreateGameObject("Main Camera").AddComponent<Engine::Camera>();
    camera.tag = Engine::Camera::MainCameraTag;
    camera.farClipPlane = 200.0f;
    BuildLocationCameraAreas(scene);
    const LocationArena arena = BuildLocationArena(scene);

    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create(std::string(CanvasName));
    canvas.referenceResolution = {1080.0f, 1920.0f};
    // A match of 1 scales the canvas by height alone: it stays 1920 units tall and its width
    // varies. At 1080 by 2400 pixels the scale is 1.25, which leaves 864 units across.
    canvas.matchWidthOrHeight = 1.0f;
    const BattleScreenViews battle = BuildBattleScreen(canvas);
    BuildRerollShopButton(canvas.transform());
    const ArmyScreenViews army = BuildArmyScreen(canvas);
    const ResourcesDisplayViews resources = BuildResourcesDisplay(canvas);
    // The settings open between waves, beside the power label.
    BuildSettingsButton(canvas.transform(), {-40.0f, -190.0f})
        .AddComponent<Progress::HideablePanel>()
        .showOnLocationState = Progress::LocationState::WaitingBattle;
    scene.CreateGameObject("Music").AddComponent<Services::SceneMusic>().clip =
        Services::GameSounds::Get(Services::GameSounds::LocationMusic);
    BuildLocationBackKey(scene, battle, army);

    auto& context = scene.CreateGameObject("LocationScopeContext").AddComponent<App::LocationScopeContext>();
    context.locationCamera = &camera;
    context.enemyPositionContainer = arena.enemyPositionContainer;
    context.flyingResourcesController = resources.flyingResources;
    context.mergeSound = Services::GameSounds::Get(Services::GameSounds::Merge);
    // The board is built before the main controller because the tutorial needs its drag object
    // along with the battle and army views.
    const MergeBoardObjects board = BuildMergeBoardArea(scene);
    context.mergeGridViewController = board.board;
    auto& mainController = scene.CreateGameObject("MainController").AddComponent<App::MainController>();
    mainController.tutorialController = BuildTutorial(canvas, battle, army, board.drag);
    context.mainController = &mainController;
    // Each entry registers one part of the location in the container builder it is given. The
    // lambda copies army, since the list is kept in the context after this function's locals are
    // gone.
    context.areas = {
        &RegisterBattleScreenServices,
        &RegisterUnlockCellsController,
        &RegisterMergeShopAppearance,
        &RegisterChoosingCellsController,
        &RegisterMergeShopAreas,
        [army](Engine::DI::ContainerBuilder& builder) { RegisterArmyScreenViews(builder, army); }};
    // The fields and areas above are the input of the scope, so they have to be set before this
    // call.
    context.Build();
}

} // namespace Game::Scenes
