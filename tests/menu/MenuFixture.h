/*
 * Builds menu scenes in code for the menu tests, with a real storage, balance and wallet behind
 * them. The constructor loads the tables and opens the storage. Objects a test then creates stay
 * asleep in an AwakeBatch until Open injects them from a new scope, releases the batch and runs
 * one frame. Close destroys the scene and begins another batch, so Close, OpenStorage, building
 * and Open again imitate a restart over the same folder. BuildUpgrades supplies the upgrades tab,
 * using BuildTestRow and BuildTestMarker as the templates of its entries.
 */
#pragma once

#include "balance/BalanceContainer.h"
#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/ResourcesController.h"
#include "economy/Upgrades.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "menu/MenuLevelView.h"
#include "menu/MenuUpgradeAnimation.h"
#include "menu/MenuUpgradeView.h"
#include "menu/MenuUpgradesView.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/LocationsInfo.h"
#include "progress/ProgressSlot.h"
#include "support/LogCapture.h"
#include "support/SceneObjects.h"
#include "support/TempFolder.h"
#include "ui/Widgets/UiCounter.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace MenuTests {

using Game::Menu::MenuLevelView;
using Game::Menu::MenuUpgradesView;
using Game::Menu::MenuUpgradeView;

/// Four upgrades: three of player level 1 (health, attack, armour), one of level 2 (attack speed).
inline const char* const TestUpgrades =
    "id\tprice\tRequired Level\thealth\tattackrate\tattack\tarmor\tabilitycooldown\n"
    "1\tstar=2\t1\t10\t0\t0\t0\t0\n"
    "2\tstar=3\t1\t0\t0\t5\t0\t0\n"
    "3\tstar=100\t1\t0\t0\t0\t8\t0\n"
    "4\tstar=5\t2\t0\t15\t0\t0\t0\n";

// The scroll test counts on these widths: four rows of 300 and one marker of 200 make a track of
// 1400. Changing either one changes its expected positions.
constexpr float RowWidth = 300.0f;
constexpr float MarkerWidth = 200.0f;

/// The row template of the tests: every part of an upgrade card, in a 300 units wide entry.
inline void BuildTestRow(Engine::GameObject& root) {
    root.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({RowWidth, 500});
    auto& view = root.AddComponent<MenuUpgradeView>();
    // Creates parts directly under the row. The title and the buy button are made without it,
    // because they belong under the buy panel and must disappear together with it.
    auto child = [&root](const std::string& name) -> Engine::GameObject& {
        return Engine::UI::RectTransform::CreateObject(name, &root.transform());
    };
    view.canBuyGo = child("CanBuy");
    Engine::GameObject& panel = child("BuyPanel");
    view.buyPanel = panel;
    view.title =
        Engine::UI::RectTransform::CreateObject("Title", &panel.transform()).AddComponent<Engine::UI::Text>();
    Engine::GameObject& button = Engine::UI::RectTransform::CreateObject("BuyButton", &panel.transform());
    button.AddComponent<Engine::UI::Image>();
    view.buyButton = button.AddComponent<Engine::UI::Button>();
    view.buyButtonLabel = child("Price").AddComponent<Engine::UI::Text>();
    view.icons.emplace_back(child("Icon").AddComponent<Engine::UI::Image>());
    // The letter case differs from entry to entry, and a stat must find its picture all the same.
    // The names also overlap: an attack upgrade has to take upgrade_ATTACK and not
    // upgrade_attackrate.
    view.sprites = {"Upgrade_Health", "upgrade_ATTACK", "upgrade_attackrate", "upgrade_armor"};
    view.statLabel = child("Stat").AddComponent<Engine::UI::Text>();
    view.boughtMark = child("Bought");
}

// The marker that opens a level on the track: a part shown as filled once the level is reached,
// and a label with the level's number.
inline void BuildTestMarker(Engine::GameObject& root) {
    root.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({MarkerWidth, 500});
    auto& view = root.AddComponent<MenuLevelView>();
    view.filled = Engine::UI::RectTransform::CreateObject("Filled", &root.transform());
    view.levelLabel =
        Engine::UI::RectTransform::CreateObject("Label", &root.transform()).AddComponent<Engine::UI::Text>();
}

/// A menu canvas with the upgrades tab the test builds, injected from a scope that holds a real storage
/// (economy, progress and bought upgrades, kept in a temporary folder), the balance with the test table,
/// and the wallet's controller.
class MenuFixture : public ::testing::Test {
protected:
    // Seconds per simulated frame, 50 frames to a second. Steps given in seconds are cut into
    // frames of this length.
    static constexpr float Frame = 0.02f;

    MenuFixture() {
        // The texts the tests expect are the English ones, whatever the machine's language.
        Game::Localization::Localizator::SetRunLanguage(Engine::SystemLanguage::English);
        upgrades->LoadStoredRows(TestUpgrades, "global_upgrades.tsv", nullptr);
        // Location 2 is the single one described, so a test that needs a location without a
        // description can use another number, such as 3.
        locations->LoadStoredRows("id\tname\ticon\n2\tlocation.gloomwood\tlocation_2\n", "locations.tsv",
                                  nullptr);
        // The tables are in place before OpenStorage, which hands the balance to the wallet's
        // controller and initializes it.
        balance->tables = {upgrades, locations};
        OpenStorage();
    }

    ~MenuFixture() override {
        Close();
        // Close leaves a new batch behind for objects that will not be built any more, so it is
        // dropped here.
        building.reset();
    }

    /// Opens the storage over the test's folder, loading what an earlier storage saved there.
    void OpenStorage() {
        resources.reset(); // it follows the old storage's wallet
        // A new Storage starts without the old one's state, so what a test reads after a second
        // call came from the folder.
        storage = std::make_shared<Game::Persistence::Storage>();
        // Slots and the distributor are added between InitBegin and InitEnd, before anything asks
        // for a slot. The distributor works in the test's own folder, which is how a later storage
        // finds what an earlier one saved.
        storage->InitBegin()
            .AddSlot<Game::Economy::EconomySlot>()
            .AddSlot<Game::Progress::ProgressSlot>()
            .AddSlot<Game::Economy::GlobalUpgradesSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, "slot", folder.path))
            .InitEnd();
        resources = std::make_shared<Game::Economy::ResourcesController>(*storage, *balance);
        resources->Initialize();
    }

    /// Ends the scene's objects and the scope, as leaving the menu does; the next objects built wait for
    /// the next Open to wake.
    void Close() {
        TestSupport::DestroyScene(runtime, scope);
        // The batch begins after the old scene is gone, so it concerns the next objects alone.
        building = std::make_unique<Engine::Runtime::AwakeBatch>(runtime);
    }

    // Wires by hand the references the upgrades view needs and returns the view still asleep. Call
    // it before Open, which injects what exists at that moment, and call Init on the view
    // afterwards to fill the track.
    MenuUpgradesView& BuildUpgrades() {
        canvas = &Engine::UI::Canvas::Create("MenuCanvas");
        Engine::GameObject& tab = Engine::UI::RectTransform::CreateObject("Upgrades", &canvas->transform());
        auto& view = tab.AddComponent<MenuUpgradesView>();
        view.rowTemplate = {"Row", &BuildTestRow};
        view.levelTemplate = {"Marker", &BuildTestMarker};

        Engine::GameObject& area = Engine::UI::RectTransform::CreateObject("Track", &tab.transform());
        // The window onto the track is 1080 wide, less than the 1400 of the test table's entries,
        // so there is something to scroll.
        area.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1080, 500});
        auto& scroll = area.AddComponent<Engine::UI::ScrollRect>();
        Engine::GameObject& content = Engine::UI::RectTransform::CreateObject("Content", &area.transform());
        auto* contentRect = content.GetComponent<Engine::UI::RectTransform>();
        // A pivot at the left edge lets the content grow to the right as entries are added, so the
        // track's start stays where it is.
        contentRect->SetPivot({0.0f, 0.5f});
        content.AddComponent<Engine::UI::HorizontalLayoutGroup>();
        scroll.content = *contentRect;
        view.scrollRect = scroll;
        view.root = *contentRect;

        Engine::GameObject& bar = Engine::UI::RectTransform::CreateObject("Fill", &tab.transform());
        // The bar's fill is its right anchor, which the tests read back as a share from 0 to 1.
        view.levelBars.emplace_back(*bar.GetComponent<Engine::UI::RectTransform>());
        view.levelLabels.emplace_back(Engine::UI::RectTransform::CreateObject("LevelLabel", &tab.transform())
                                          .AddComponent<Engine::UI::Text>());
        // The star counter and the badge hang on the canvas and not on the tab, so switching the
        // tab off leaves them on.
        Engine::GameObject& stars = Engine::UI::RectTransform::CreateObject("Stars", &canvas->transform());
        auto& counter = stars.AddComponent<Game::UI::UiCounter>();
        counter.label = stars.AddComponent<Engine::UI::Text>();
        view.coins.emplace_back(counter);
        view.notificator = Engine::UI::RectTransform::CreateObject("Badge", &canvas->transform());
        auto& animator = tab.AddComponent<Engine::Animator>();
        // The menu's own animation controller is used, so a test can ask whether a purchase has
        // entered the upgrade state.
        animator.SetController(Game::Menu::MenuUpgradeAnimation::CreateController());
        view.viewAnimator = animator;
        return view;
    }

    void Open() {
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(storage);
        builder.RegisterInstance(balance);
        builder.RegisterInstance(resources);
        // Kept in a member because Close needs the scope again to take the scene down.
        scope = builder.Build();
        // As a scene load does: every object is injected before any of them wakes.
        TestSupport::InjectScene(runtime, *scope);
        building.reset();
        // One frame runs after the waking, so the work of the first frame is done when Open
        // returns.
        runtime.Step(Frame);
    }

    // The three accessors look the slot up in the present storage on each call. A reference kept
    // across OpenStorage would still mean the old storage's slot, so call them again after a
    // restart.
    Game::Economy::GlobalUpgradesSlot& Bought() { return *storage->Get<Game::Economy::GlobalUpgradesSlot>(); }
    Game::Economy::EconomySlot& Economy() { return *storage->Get<Game::Economy::EconomySlot>(); }
    Game::Progress::ProgressSlot& Progress() { return *storage->Get<Game::Progress::ProgressSlot>(); }

    /// The track's row of upgrade `id`.
    MenuUpgradeView* Row(const MenuUpgradesView& view, int id) {
        // Empty references are passed over, and an id without a row gives null, so tests compare
        // or check the result before relying on it.
        for (const auto& row : view.ItemsUpgrade()) {
            if (row && row->UpgradeInfo().Id == id) {
                return row.Get();
            }
        }
        return nullptr;
    }

    // Declared first, so it exists before the batch that takes it and is destroyed after the other
    // members, which may still refer to the scene.
    Engine::Runtime runtime;
    /// Holds the waking of the objects the test builds until Open has injected them.
    std::unique_ptr<Engine::Runtime::AwakeBatch> building =
        std::make_unique<Engine::Runtime::AwakeBatch>(runtime);
    TestSupport::LogCapture log;
    // Declared ahead of the storage, so the folder outlives the storage that saves into it.
    TestSupport::TempFolder folder;
    std::shared_ptr<Game::Economy::Upgrades> upgrades = std::make_shared<Game::Economy::Upgrades>();
    std::shared_ptr<Game::Progress::LocationsInfo> locations =
        std::make_shared<Game::Progress::LocationsInfo>();
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    std::shared_ptr<Game::Persistence::Storage> storage;
    std::shared_ptr<Game::Economy::ResourcesController> resources;
    // Null until BuildUpgrades or the test itself creates a canvas; the fixture does not own it.
    Engine::UI::Canvas* canvas = nullptr;
    std::shared_ptr<Engine::DI::Container> scope;
};

} // namespace MenuTests
