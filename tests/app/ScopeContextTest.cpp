/*
 * Checks which services the root, location and menu scopes hand out and how long those scopes
 * live. Two small tests build a container by hand to show how the registration helpers expose a
 * class; the rest create a root through the startup fixture. SceneScopeTest boots through the Game
 * scene until the location scene is active, and ScopeOf then reads the scope of the scene that is
 * active at the time of the call. Scene scopes are children of the root scope, so the records
 * behind them stay the same when the scene changes, while the scene scope itself ends.
 */
#include "StartupFixture.h"
#include "app/ScopeContext/LocationScopeContext.h"
#include "app/ScopeContext/MenuScopeContext.h"
#include "app/ScopeContext/ScopeRegistrations.h"
#include "battle/BattleArea.h"
#include "battle/BattleEntityController.h"
#include "battle/DamageController.h"
#include "battle/EnemyPositionContainer.h"
#include "battle/UnitStatsController.h"
#include "buffs/BuffAddingController.h"
#include "economy/ResourcesController.h"
#include "engine/core/Camera.h"
#include "engine/di/ResolveError.h"
#include "location/tiles/ChoosingCellsController.h"
#include "location/tiles/UnlockCellsController.h"
#include "location/waves/BattleController.h"
#include "merge/IChoosingCellsController.h"
#include "merge/IUnlockCellsController.h"
#include "progress/LocationsInfo.h"
#include "progress/ProgressSlot.h"

#include <gtest/gtest.h>

namespace StartupTests {
namespace {

using Engine::DI::Container;
using Engine::DI::ContainerBuilder;
using Game::App::InfoReference;
using Game::Economy::ResourcesController;

// Stand-ins with the shape of the board's cell controllers.
class IUnlockCellsController {
public:
    virtual ~IUnlockCellsController() = default;
    virtual int UnlockedCount() const = 0;
};

// Inside this namespace the bare names mean these two classes; the checks on the game's own
// controllers qualify theirs. The Interfaces alias names what the class is registered under, since
// the calls to the helpers pass just the class.
class UnlockCellsController final : public IUnlockCellsController {
public:
    using Interfaces = Engine::DI::Implements<IUnlockCellsController>;
    int UnlockedCount() const override { return 4; }
};

// Resolve throws for a type that is not registered, while TryResolve returns null. The 4 read
// through the interface shows that the service does exist and that just its class name is closed
// to callers.
TEST(ScopeRegistrationsTest, AnInterfaceOnlyServiceCannotBeResolvedByItsClass) {
    ContainerBuilder builder;
    Game::App::RegisterInterfacesOnly<UnlockCellsController>(builder);
    const std::shared_ptr<Container> scope = builder.Build();
    TestSupport::LogCapture log;

    EXPECT_EQ(scope->Resolve<IUnlockCellsController>().UnlockedCount(), 4);
    EXPECT_THROW(scope->Resolve<UnlockCellsController>(), Engine::DI::ResolveError);
    EXPECT_EQ(scope->TryResolve<UnlockCellsController>(), nullptr);
    scope->Dispose();
}

TEST(ScopeRegistrationsTest, AControllerIsOneObjectUnderItsInterfacesAndItsClass) {
    ContainerBuilder builder;
    Game::App::RegisterController<UnlockCellsController>(builder);
    const std::shared_ptr<Container> scope = builder.Build();

    IUnlockCellsController& byInterface = scope->Resolve<IUnlockCellsController>();
    UnlockCellsController& byClass = scope->Resolve<UnlockCellsController>();
    // The class reference is converted to the interface before comparing, because a base part may
    // sit at another address than the whole object; equal pointers then mean one shared object.
    EXPECT_EQ(&byInterface, static_cast<IUnlockCellsController*>(&byClass));
    scope->Dispose();
}

using ProjectRootScopeContextTest = StartupFixture;

// Of the four entries two hold nothing: the default InfoReference and the one made from a null
// balance pointer. Both are skipped with a warning, so the count is 2, and the locations info
// after them is still registered.
TEST_F(ProjectRootScopeContextTest, SkipsAnEmptyInfoWithAWarningAndRegistersTheOthers) {
    auto locations = std::make_shared<Game::Progress::LocationsInfo>();
    auto& root = CreateRoot({InfoReference::Of(storage), InfoReference(),
                             InfoReference::Of(std::shared_ptr<Game::Balance::BalanceContainer>()),
                             InfoReference::Of(locations)});
    Container* scope = root.Scope();
    ASSERT_NE(scope, nullptr);

    std::size_t warnings = 0;
    for (const Engine::LogEntry& entry : log.entries) {
        if (entry.type == Engine::LogType::Warning && entry.tag == "DI" &&
            entry.message == "Missing info in root scope context.") {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 2u);
    EXPECT_EQ(&scope->Resolve<Game::Persistence::Storage>(), storage.get());
    EXPECT_EQ(&scope->Resolve<Game::Progress::LocationsInfo>(), locations.get());
    EXPECT_EQ(&scope->Resolve<Game::Balance::RemoteData>(), locations.get());
    EXPECT_EQ(scope->TryResolve<Game::Balance::BalanceContainer>(), nullptr);
}

class SceneScopeTest : public StartupFixture {
protected:
    SceneScopeTest() : root(CreateRoot()) {
        Load("Game");
        Frames(2); // the storage is initialized and the location scene is loaded
    }

    // Finds the scene's context object and returns its scope. EXPECT_NE records a missing context
    // but lets the function go on, so the null is carried into scope and the throw ends the test.
    // The reference is good no longer than the scene, so fetch it again after a load.
    template <class Context>
    Container& ScopeOf() {
        auto* context = runtime.sceneManager().activeScene().FindObjectOfType<Context>();
        EXPECT_NE(context, nullptr);
        Container* scope = context != nullptr ? context->Scope() : nullptr;
        if (scope == nullptr) {
            throw std::runtime_error("the scene has no scope");
        }
        return *scope;
    }

    Game::App::ProjectRootScopeContext& root;
};

TEST_F(SceneScopeTest, TheLocationScopeIsAChildOfTheRootWithItsControllersReady) {
    ASSERT_EQ(ActiveScene(), "Location_1");
    Container& location = ScopeOf<Game::App::LocationScopeContext>();

    EXPECT_EQ(location.Parent(), root.Scope());
    EXPECT_EQ(&location.Resolve<Game::Persistence::Storage>(), storage.get());
    // Initialized by the scope: it follows the live economy record.
    EXPECT_EQ(location.Resolve<ResourcesController>().EconomySlot(),
              storage->Get<Game::Economy::EconomySlot>());
    auto* camera = runtime.sceneManager().activeScene().FindObjectOfType<Engine::Camera>();
    EXPECT_EQ(&location.Resolve<Engine::Camera>(), camera);
    EXPECT_NE(location.TryResolve<Game::Battle::BattleEntityController>(), nullptr);
    EXPECT_NE(location.TryResolve<Game::Battle::DamageController>(), nullptr);
    // Initialized by the scope: one state per upgrade line.
    EXPECT_NE(location.Resolve<Game::Battle::UnitStatsController>().AttackUpgrade(), nullptr);

    // The battle: one controller under its two interfaces and its class, and the field it fights on.
    auto& battle = location.Resolve<Game::Location::Waves::BattleController>();
    EXPECT_EQ(&location.Resolve<Game::Location::Waves::IWaveController>(),
              static_cast<Game::Location::Waves::IWaveController*>(&battle));
    EXPECT_EQ(&location.Resolve<Game::Location::Waves::IBattleStartController>(),
              static_cast<Game::Location::Waves::IBattleStartController*>(&battle));
    EXPECT_NE(location.TryResolve<Game::Buffs::BuffAddingController>(), nullptr);
    auto& scene = runtime.sceneManager().activeScene();
    EXPECT_EQ(&location.Resolve<Game::Battle::EnemyPositionContainer>(),
              scene.FindObjectOfType<Game::Battle::EnemyPositionContainer>());
    EXPECT_EQ(&location.Resolve<Game::Battle::BattleArea>(),
              scene.FindObjectOfType<Game::Battle::BattleArea>());

    // The cell controllers are reached through their interfaces only.
    EXPECT_NE(location.TryResolve<Game::Merge::IUnlockCellsController>(), nullptr);
    EXPECT_NE(location.TryResolve<Game::Merge::IChoosingCellsController>(), nullptr);
    // Null is the wanted result: as with the hand-built container in the first test, the class
    // name leads nowhere while the interface resolves.
    EXPECT_EQ(location.TryResolve<Game::Location::Tiles::UnlockCellsController>(), nullptr);
    EXPECT_EQ(location.TryResolve<Game::Location::Tiles::ChoosingCellsController>(), nullptr);
}

TEST_F(SceneScopeTest, TheLocationFlowFollowsTheBattlesLocationEvents) {
    ASSERT_EQ(ActiveScene(), "Location_1");
    auto& battle =
        ScopeOf<Game::App::LocationScopeContext>().Resolve<Game::Location::Waves::BattleController>();
    auto& progress = *storage->Get<Game::Progress::ProgressSlot>();
    progress.SetLocation(2);
    progress.CurrentWave->SetValue(3);

    battle.OnExitBattleHandler(false); // not listened to before the run's end
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Location_1");

    // The defeat goes in through the battle controller, and the location flow has to pick it up
    // from there, since this test does not touch MainController. Wave 3 drops to 0, and the same
    // exit call that did nothing above now leads to the menu in one frame.
    battle.OnLevelDefeatHandler();
    EXPECT_EQ(progress.CurrentLocation, 2) << "a failed location is played again";
    EXPECT_EQ(progress.CurrentWave->Value(), 0);
    battle.OnExitBattleHandler(false);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SceneScopeTest, SceneScopesEndWithTheirSceneAndTheRootCarriesOver) {
    bool locationEnded = false;
    // The action runs when the scope is disposed and writes to a local variable, so that scope has
    // to end before this test returns; loading the menu sees to it.
    ScopeOf<Game::App::LocationScopeContext>().AddDisposeAction([&locationEnded] { locationEnded = true; });
    Container* rootScope = root.Scope();

    Load("Menu");
    ASSERT_EQ(ActiveScene(), "Menu");
    EXPECT_TRUE(locationEnded);
    Container& menu = ScopeOf<Game::App::MenuScopeContext>();
    EXPECT_EQ(menu.Parent(), rootScope);
    EXPECT_EQ(menu.Resolve<ResourcesController>().EconomySlot(), storage->Get<Game::Economy::EconomySlot>());

    bool menuEnded = false;
    menu.AddDisposeAction([&menuEnded] { menuEnded = true; });
    // This ends the menu scene and its scope, so the menu reference must not be used from here on.
    // SceneLoader does not stay active: after one more frame the location scene is open again.
    Load("SceneLoader");
    Frames(1);
    ASSERT_EQ(ActiveScene(), "Location_1");
    EXPECT_TRUE(menuEnded);
    EXPECT_EQ(root.Scope(), rootScope);
    EXPECT_EQ(&ScopeOf<Game::App::LocationScopeContext>().Resolve<Game::Persistence::Storage>(),
              storage.get());
}

} // namespace
} // namespace StartupTests
