/*
 * Builds a small scene in code for the warrior limit tests: a popup, a template for its panels and
 * a button wired to that popup. Construction loads the price table, starts storage in a temporary
 * folder and registers the template, but creates no scene objects. A test then changes the battle
 * records or the wallet and calls Open(), which builds the scope, the canvas and its views, and
 * runs one frame. The popup and button pointers are null until then, so helpers that go through
 * them need Open() first.
 */
#pragma once

#include "balance/BalanceContainer.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "battle/BattleSlot.h"
#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/limits/WarriorLimitsPanel.h"
#include "location/limits/WarriorsLimitUpgradeButton.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "support/LogCapture.h"
#include "support/ScopedLocalization.h"
#include "support/TempFolder.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/TooltipView.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace LimitsTest {

using Game::Location::Limits::WarriorLimitsPanel;
using Game::Location::Limits::WarriorsLimitsPopup;
using Game::Location::Limits::WarriorsLimitUpgradeButton;

// Registration and the popup's panelPrefab both use this constant, so the name looked up is the
// name registered.
inline constexpr const char* PanelTemplate = "TestWarriorLimitsPanel";
// Seconds handed to the runtime per simulated frame; 0.02 gives 50 frames a second.
inline constexpr float Frame = 0.02f;

/// Spiders have four unit-limit levels, wizards two; druids have none at this location.
inline const char* const TestSpawnCounts = "Location\tCollection\tCount\tPrice\n"
                                           "1\tSpider\t1\tcoin=10\n"
                                           "\t\t2\tcoin=25\n"
                                           "\t\t3\tcoin=100\n"
                                           "\t\t4\tcoin=150, wood=3\n"
                                           "\tWizard\t1\tcoin=50\n"
                                           "\t\t2\tcoin=80\n";

/// The unit limits popup, its panel template and the button that opens it, in one scope with the
/// battle and progress records and a wallet. Arrange the levels and the purse, then Open().
class LimitsFixture : public ::testing::Test {
protected:
    // The member initialiser binds the controller to economy and the balance container, so both
    // must already be constructed, which their position above it in the class ensures.
    LimitsFixture() : resources(economy, *balance) {
        auto spawnCounts = std::make_shared<Game::Balance::BattleUnitsSpawnCountInfo>();
        spawnCounts->LoadStoredRows(TestSpawnCounts, "spawn_counts.tsv", nullptr);
        balance->tables = {spawnCounts};
        // Both slots have to be registered here because Battles() dereferences the result of Get
        // without checking it.
        storage.InitBegin()
            .AddSlot<Game::Battle::BattleSlot>()
            .AddSlot<Game::Progress::ProgressSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, "slot", folder.path))
            .InitEnd();
        resources.Initialize();
        RegisterPanelTemplate();
    }

    // Tears the scene down while its services still exist: the injector is detached first, since
    // it is a raw pointer into the scope, then the root objects go, and after them the scope and
    // the controller. Another order could leave components reaching disposed services while they
    // are being destroyed.
    ~LimitsFixture() override {
        runtime.sceneManager().activeScene().SetObjectInjector(nullptr);
        for (Engine::GameObject* root : runtime.sceneManager().activeScene().GetRootGameObjects()) {
            Engine::DestroyImmediate(root);
        }
        // A test that does not call Open() leaves the scope empty, so there is nothing to dispose.
        if (scope) {
            scope->Dispose();
        }
        resources.Dispose();
    }

    // Creates the popup before the button, because the button stores a pointer to it. Call it once
    // per test: a second call would add another canvas and replace the scope while the first
    // objects are still in the scene.
    void Open() {
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(balance);
        builder.RegisterInstance(storage);
        builder.RegisterInstance(resources);
        scope = builder.Build();
        runtime.sceneManager().activeScene().SetObjectInjector(scope.get());
        {
            // The inner block sets the lifetime of the batch: fields are assigned and injection is
            // done before it ends, and the first frame runs after it.
            Engine::Runtime::AwakeBatch batch(runtime);
            auto& canvas = Engine::UI::Canvas::Create("Canvas");
            Engine::GameObject& popupObject =
                Engine::UI::RectTransform::CreateObject("WarriorsLimitsPopup", &canvas.transform());
            popup = &popupObject.AddComponent<WarriorsLimitsPopup>();
            popup->panelPrefab = PanelTemplate;
            popup->panelsParent =
                &Engine::UI::RectTransform::CreateObject("Panels", &popupObject.transform()).transform();
            // Starts the popup hidden, so that Show() has a real change of active state to make.
            popupObject.SetActive(false);

            Engine::GameObject& buttonObject =
                Engine::UI::RectTransform::CreateObject("WarriorsLimitButton", &canvas.transform());
            buttonObject.AddComponent<Engine::UI::Image>();
            buttonObject.AddComponent<Engine::UI::Button>();
            upgradeButton = &buttonObject.AddComponent<WarriorsLimitUpgradeButton>();
            upgradeButton->upgradeMarker =
                &Engine::UI::RectTransform::CreateObject("Marker", &buttonObject.transform());
            upgradeButton->popup = popup;
            scope->InjectGameObject(canvas.gameObject());
        }
        runtime.Step(Frame);
    }

    Game::Battle::BattleSlot& Battles() { return *storage.Get<Game::Battle::BattleSlot>(); }

    // Finds a panel by its collection name among those the popup holds at the moment. Empty
    // entries are skipped, and an unknown name throws, which gtest reports as a failure of the
    // test instead of a null reference being used.
    WarriorLimitsPanel& PanelOf(const std::string& kind) {
        for (const auto& panel : popup->Panels()) {
            if (panel && panel->Collection() == kind) {
                return *panel;
            }
        }
        throw std::runtime_error("no panel for " + kind);
    }

    static std::string PriceText(const WarriorLimitsPanel& panel) {
        return panel.upgradeButtonView->priceLabel->text;
    }
    // Judges the look by comparing the image colour with the view's enable colour; it says nothing
    // on whether a press is accepted.
    static bool LooksEnabled(const WarriorLimitsPanel& panel) {
        return panel.upgradeButtonView->image->color == panel.upgradeButtonView->enableColor;
    }
    static std::string TooltipText(const WarriorLimitsPanel& panel) { return panel.tooltip->label->text; }

    /// The shipped texts, in English.
    TestSupport::ScopedLocalization localization;
    // Members are destroyed in reverse order, so the runtime outlives the storage, the controller
    // and the scope declared below it.
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    Game::Persistence::Storage storage;
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    Game::Economy::EconomySlot economy;
    Game::Economy::ResourcesController resources;
    std::shared_ptr<Engine::DI::Container> scope;
    // Plain pointers to components of scene objects; the destructor's DestroyImmediate calls end
    // their life.
    WarriorsLimitsPopup* popup = nullptr;
    WarriorsLimitUpgradeButton* upgradeButton = nullptr;

private:
    static void RegisterPanelTemplate() {
        // The callback runs on a root supplied by the template system and gives it the parts the
        // panel's fields point to. A part left out here would break helpers such as PriceText,
        // which follows upgradeButtonView and priceLabel unchecked.
        Engine::Templates::Register(PanelTemplate, [](Engine::GameObject& root) {
            root.AddComponent<Engine::UI::RectTransform>();
            auto& panel = root.AddComponent<WarriorLimitsPanel>();
            // Captures root by reference and is used within this call alone, so the reference
            // stays valid.
            auto child = [&root](const char* name) -> Engine::GameObject& {
                return Engine::UI::RectTransform::CreateObject(name, &root.transform());
            };
            panel.unitIcon = &child("Icon").AddComponent<Engine::UI::Image>();
            panel.lockedPanel = &child("Locked");
            panel.openedPanel = &child("Opened");
            panel.progressLabel = &child("Progress").AddComponent<Engine::UI::Text>();
            panel.progress = &child("Bar").AddComponent<Engine::UI::Image>();
            Engine::GameObject& upgrade = child("Upgrade");
            auto& view = upgrade.AddComponent<Game::UI::ButtonView>();
            view.image = &upgrade.AddComponent<Engine::UI::Image>();
            view.button = &upgrade.AddComponent<Engine::UI::Button>();
            view.priceLabel = &Engine::UI::RectTransform::CreateObject("Price", &upgrade.transform())
                                   .AddComponent<Engine::UI::Text>();
            panel.upgradeButtonView = &view;
            Engine::GameObject& tip = child("Tooltip");
            auto& tooltip = tip.AddComponent<Game::UI::TooltipView>();
            tooltip.label = &Engine::UI::RectTransform::CreateObject("Text", &tip.transform())
                                 .AddComponent<Engine::UI::Text>();
            panel.tooltip = &tooltip;
        });
    }
};

} // namespace LimitsTest
