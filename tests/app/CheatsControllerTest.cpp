/*
 * Checks the buttons that the cheats controller puts on the test console. The fixture prepares a
 * storage with an economy slot, and StartController builds a scope around that same storage and
 * runs one frame. FakeConsole records what it is given, so that a test can compare the titles or
 * press a button and read the resource from the slot. A test that wants a console must create it
 * before StartController.
 */
#include "app/CheatsController.h"

#include "TempDataFolder.h"
#include "economy/EconomySlot.h"
#include "engine/core/Runtime.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "support/LogCapture.h"
#include "testsuite/ICheatsConsole.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::App::CheatsController;
using Game::Economy::EconomySlot;
using Game::TestSuite::ICheatsConsole;

/// Keeps the buttons it is given, by title, and registers itself as the console while it lives.
class FakeConsole final : public ICheatsConsole {
public:
    // The instance is shared by the whole process, so the destructor clears it to keep a later
    // test from reaching a dead console.
    FakeConsole() { SetInstance(this); }
    ~FakeConsole() override { SetInstance(nullptr); }
    FakeConsole(const FakeConsole&) = delete;
    FakeConsole& operator=(const FakeConsole&) = delete;

    // Leaves `shown` as it is: only UpdateButtons changes that, so a test can tell whether the
    // controller refreshed the console after clearing it.
    void ClearTabButtonsInfo() override {
        titles.clear();
        callbacks.clear();
        ++clears;
    }
    void AddButton(const std::string& tabName, const std::string& buttonName,
                   ButtonCallback buttonCallback) override {
        titles.push_back(tabName + "/" + buttonName);
        // The key leaves out the tab, so two buttons of one name in different tabs would share an
        // entry, the later replacing the earlier.
        callbacks[buttonName] = std::move(buttonCallback);
    }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    void UpdateButtons() override { shown = titles; }

    // An unknown title makes `at` throw, which fails the test instead of passing silently.
    void Press(const std::string& title) { callbacks.at(title)(); }

    std::vector<std::string> titles;
    std::map<std::string, ButtonCallback> callbacks;
    std::vector<std::string> shown; ///< the titles at the last UpdateButtons
    int clears = 0;
    int sortingOrder = 0;
};

class CheatsControllerTest : public ::testing::Test {
protected:
    CheatsControllerTest() {
        // The slot has to be added between InitBegin and InitEnd; Economy() later dereferences
        // what the storage returns for it.
        auto initializer = storage->InitBegin();
        initializer.AddSlot<EconomySlot>().AddDistributor(
            std::make_unique<Game::Persistence::LocalDistributor>(1.0f, ".slot"));
        initializer.InitEnd();
    }

    /// Builds a scope with the cheats controller and runs the frame that starts it.
    void StartController() {
        scope = Engine::DI::RootScope::Build(runtime, [this](Engine::DI::ContainerBuilder& builder) {
            // The controller gets the fixture's own storage, so Economy() sees what the buttons
            // change.
            builder.RegisterInstance(storage).AsSelf();
            builder.Register<CheatsController>().AsImplementedInterfaces().AsSelf();
        });
        scope->Resolve<CheatsController>();
        runtime.Step(1.0f / 60.0f);
    }
    EconomySlot& Economy() { return *storage->Get<EconomySlot>(); }

    // Members are destroyed from the last to the first: the scope goes before the runtime and
    // storage it uses, and the data folder goes last.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    std::shared_ptr<Game::Persistence::Storage> storage = std::make_shared<Game::Persistence::Storage>();
    std::shared_ptr<Engine::DI::Container> scope;
};

TEST_F(CheatsControllerTest, FillsTheResourcesTabInOrderAboveEveryScreen) {
    FakeConsole console;
    // A button left from before must vanish: the title list below has no room for it.
    console.AddButton("Other", "stale", [] {});
    StartController();

    const std::vector<std::string> expected = {
        "Resources/star +10",     "Resources/star +100",     "Resources/coin +10",
        "Resources/coin +100",    "Resources/coin +1000",    "Resources/coin +10000",
        "Resources/coin +100000", "Resources/coin +1000000", "Resources/wood +10",
        "Resources/wood +100",    "Resources/wood +1000",    "Resources/potion +10",
        "Resources/potion +100",  "Resources/potion +1000",  "Resources/book +10",
        "Resources/book +100",    "Resources/book +1000",    "Resources/gem +10",
        "Resources/gem +100",     "Resources/gem +1000",     "Resources/Reset coin",
        "Resources/Reset wood",   "Resources/Reset potion",  "Resources/Reset book",
        "Resources/Reset gem",
    };
    EXPECT_EQ(console.clears, 1);
    EXPECT_EQ(console.titles, expected);
    EXPECT_EQ(console.shown, expected) << "the console shows the buttons at once";
    // Compared with the controller's own constant, so a new order needs no change here.
    EXPECT_EQ(console.sortingOrder, CheatsController::ConsoleSortingOrder);
}

TEST_F(CheatsControllerTest, ItsButtonsLeaveTheConsoleWhenItsScopeEnds) {
    FakeConsole console;
    StartController();
    ASSERT_FALSE(console.shown.empty());

    scope->Dispose();
    // Clearing alone would empty `titles`; an empty `shown` also proves that the console was
    // refreshed afterwards.
    EXPECT_TRUE(console.titles.empty());
    EXPECT_TRUE(console.shown.empty()) << "no button may call into the scope that ended";
}

TEST_F(CheatsControllerTest, ButtonsAddAndClearResources) {
    FakeConsole console;
    StartController();
    // Starting from 7 shows that a button adds to the amount: 7 + 10 = 17.
    Economy().SetResource("star", 7);

    console.Press("coin +1000000");
    console.Press("coin +100");
    console.Press("star +10");
    // The coins start at zero, so the two presses give 1000000 + 100.
    EXPECT_DOUBLE_EQ(Economy().GetResource("coin"), 1000100);
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 17);

    console.Press("Reset coin");
    EXPECT_DOUBLE_EQ(Economy().GetResource("coin"), 0);
    EXPECT_EQ(console.callbacks.count("Reset star"), 0u) << "stars have no reset button";
}

TEST_F(CheatsControllerTest, WithoutAConsoleItWarnsAndDoesNothing) {
    StartController();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "VantorixGameplayTestSuite: plugin isn't initialized."));
    // A missing console is an expected state, so it may warn but must not log an error.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
