/*
 * Builds a working spawn panel on top of the merge board, so that tests can press its buttons and
 * read its labels. The constructor loads small unit and price tables, starts the resources
 * controller, registers a button template and stores the extra registrations for the scope. A test
 * then arranges its records and coins and calls OpenPanel, which opens the board, wires the panel
 * by hand, injects it and runs a frame. Battle() and ButtonOf() need that step first, while
 * Battles() reads the storage and is also used before it. Teardown runs from the views through the
 * scope to the resources.
 */
#pragma once

#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/UnitsOnLocationsInfo.h"
#include "battle/EnemyPositionContainer.h"
#include "buffs/BuffAddingController.h"
#include "camera/CameraMoveController.h"
#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"
#include "engine/core/Camera.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/spawn/SpawnUnitButton.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "location/waves/BattleController.h"
#include "merge/MergeBoardFixture.h"
#include "support/ScopedLocalization.h"
#include "ui/Widgets/TooltipView.h"

#include <memory>
#include <string>

namespace SpawnTest {

using Game::Location::Spawn::SpawnUnitButton;
using Game::Location::Spawn::SpawnUnitsPanel;

// RegisterButtonTemplate and the panel's spawnUnitButtonPrefab both use this name, so the panel
// finds the template registered for it.
inline constexpr const char* ButtonTemplate = "TestSpawnUnitButton";

/// Location 1 fields Spider, Wizard and Druid; location 2 lists a kind that does not exist and one
/// without an opening price.
inline const char* const TestUnitsOnLocations = "Location\tCollection\n"
                                                "1\tSpider\n"
                                                "\tWizard\n"
                                                "\tDruid\n"
                                                "2\tDragon\n"
                                                "\tSkeletonArcher\n"
                                                "\tSpider\n";

// A blank leading cell continues the group above it: the second row is still location 1 and
// Spider, with count 2 at 25 coins. The first price of a kind is its opening price, so a closed
// Wizard asks for 50. Druid costs two resources at once, which gives a price label of two parts.
inline const char* const TestSpawnCounts = "Location\tCollection\tCount\tPrice\n"
                                           "1\tSpider\t1\tcoin=10\n"
                                           "\t\t2\tcoin=25\n"
                                           "\tWizard\t1\tcoin=50\n"
                                           "\t\t2\tcoin=80\n"
                                           "\tDruid\t1\tcoin=60, wood=5\n"
                                           "2\tSpider\t1\tcoin=10\n";

/// A real board, the battle controller of a location scope and the spawn panel with its button template,
/// as the scene builds them but with plain looks. Arrange the records, then OpenPanel().
class SpawnPanelFixture : public MergeTest::MergeBoardFixture {
protected:
    // The tables join the balance before the resources controller is initialized. The camera and
    // the enemy positions already exist at this point, because member initializers run before the
    // body.
    SpawnPanelFixture() : resources(economy, *balance) {
        auto locations = std::make_shared<Game::Balance::UnitsOnLocationsInfo>();
        locations->LoadStoredRows(TestUnitsOnLocations, "units_on_locations.tsv", nullptr);
        auto spawnCounts = std::make_shared<Game::Balance::BattleUnitsSpawnCountInfo>();
        spawnCounts->LoadStoredRows(TestSpawnCounts, "spawn_counts.tsv", nullptr);
        balance->tables.push_back(locations);
        balance->tables.push_back(spawnCounts);
        resources.Initialize();
        RegisterButtonTemplate();
        // Nothing is registered yet; the lambda is only stored for the building of the scope. It
        // captures this, so it must not be called after the fixture is gone.
        extraRegistrations = [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance(resources);
            builder.RegisterComponent(camera);
            builder.RegisterComponent(enemyPositions);
            builder.Register<Game::Camera::CameraMoveController>().AsSelf();
            builder.Register<Game::Buffs::BuffAddingController>().AsSelf();
            builder.Register<Game::Location::Waves::BattleController>().AsImplementedInterfaces().AsSelf();
        };
    }

    /// The views and the scope go before the resources controller they listen to.
    ~SpawnPanelFixture() override {
        // The scene gives up its injector first, so it holds none while its objects and then the
        // scope go away.
        runtime.sceneManager().activeScene().SetObjectInjector(nullptr);
        // Destroying the roots takes their children along, and with them the panel, the camera and
        // the enemy positions. The raw pointers to those must not be used after this loop.
        for (Engine::GameObject* root : runtime.sceneManager().activeScene().GetRootGameObjects()) {
            Engine::DestroyImmediate(root);
        }
        // The scope is empty when a test never opened the board.
        if (scope) {
            scope->Dispose();
        }
        resources.Dispose();
    }

    /// Opens the board, builds the panel in the scope and runs the frame in which it starts.
    void OpenPanel() {
        // The board opens first because the panel is injected from its scope further down.
        Open();
        {
            // The batch lives until the end of this block, so the panel's fields are set and its
            // services injected before the batch closes.
            Engine::Runtime::AwakeBatch batch(runtime);
            auto& canvas = Engine::UI::Canvas::Create("Canvas");
            Engine::GameObject& object =
                Engine::UI::RectTransform::CreateObject("SpawnUnitsPanel", &canvas.transform());
            panel = &object.AddComponent<SpawnUnitsPanel>();
            panel->spawnUnitButtonPrefab = ButtonTemplate;
            panel->butttonsContainer =
                &Engine::UI::RectTransform::CreateObject("Buttons", &object.transform()).transform();
            panel->partyLimitProgressBar =
                &Engine::UI::RectTransform::CreateObject("PartyBar", &object.transform())
                     .AddComponent<Engine::UI::Image>();
            panel->partyLabel = &Engine::UI::RectTransform::CreateObject("PartyLabel", &object.transform())
                                     .AddComponent<Engine::UI::Text>();
            panel->defaultPartyColor = Engine::Color::White();
            panel->maxPartyColor = Engine::Color::Red();
            Engine::GameObject& pointer =
                Engine::UI::RectTransform::CreateObject("SpawnPointer", &object.transform());
            // The hand has to be the pointer's first child, since the pointer test reads
            // GetChild(0) to see it move.
            Engine::UI::RectTransform::CreateObject("Hand", &pointer.transform());
            auto& view = pointer.AddComponent<Game::UI::TooltipView>();
            // The pointer test depends on this height: after half a second it expects the hand
            // above 60.
            view.bobHeight = 70.0f;
            panel->spawnTooltip = view;
            // Injection comes last, when the children and components of the panel object are in
            // place.
            scope->InjectGameObject(object);
        }
        runtime.Step(Frame);
    }

    Game::Location::Waves::BattleController& Battle() {
        return scope->Resolve<Game::Location::Waves::BattleController>();
    }

    // Compares kinds by their text form and skips empty entries. The result is null for a kind
    // without a button, such as Dragon, so a caller that dereferences it must name a kind the
    // location offers.
    SpawnUnitButton* ButtonOf(const std::string& kind) const {
        for (const auto& button : panel->SpawnUnitButtons()) {
            if (button && Game::Balance::ToString(button->UnitType()) == kind) {
                return button.Get();
            }
        }
        return nullptr;
    }

    // The label can be read while its view is hidden, so a test that cares which view is showing
    // checks activeSelf as well.
    static std::string CounterText(const SpawnUnitButton& button) { return button.counterLabel->text; }
    static std::string PriceText(const SpawnUnitButton& button) { return button.priceLabel->text; }
    static std::string TooltipText(const SpawnUnitButton& button) { return button.infoTooltip->label->text; }
    // A running hide timer counts as shown even at scale zero, so a test can ask right after a
    // press without running a frame.
    static bool TooltipShown(const SpawnUnitButton& button) {
        return button.infoTooltip->transform().localScale().x > 0.0f ||
               button.infoTooltip->IsHideTimerRunning();
    }

    // This is the live record in the storage, so what a test adds before OpenPanel acts as the
    // saved game.
    Game::Battle::BattleSlot& Battles() { return *storage.Get<Game::Battle::BattleSlot>(); }

    /// The shipped texts, in English.
    TestSupport::ScopedLocalization localization;
    // Must stay declared above resources, which is constructed from it: members are built in order
    // of declaration.
    Game::Economy::EconomySlot economy;
    Game::Economy::ResourcesController resources;
    Engine::Camera* camera = &Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
    Game::Battle::EnemyPositionContainer* enemyPositions =
        &Engine::GameObject::Create("EnemyPositions").AddComponent<Game::Battle::EnemyPositionContainer>();
    // Null until OpenPanel. The scene owns the panel, and a test may destroy it early.
    SpawnUnitsPanel* panel = nullptr;

private:
    // Runs once for each fixture, so the same name is registered again for the next test.
    static void RegisterButtonTemplate() {
        Engine::Templates::Register(ButtonTemplate, [](Engine::GameObject& root) {
            root.AddComponent<Engine::UI::RectTransform>();
            root.AddComponent<Engine::UI::Image>();
            root.AddComponent<Engine::UI::Button>();
            auto& button = root.AddComponent<SpawnUnitButton>();
            // Captures root by reference, which holds because the helper is used only inside this
            // call.
            auto child = [&root](const char* name) -> Engine::GameObject& {
                return Engine::UI::RectTransform::CreateObject(name, &root.transform());
            };
            button.enableSpawnSprite = "spawn_enabled";
            button.disableSpawnSprite = "spawn_disabled";
            button.icon = &child("Icon").AddComponent<Engine::UI::Image>();
            button.iconBack = &child("IconBack").AddComponent<Engine::UI::Image>();
            button.locked = &child("Locked");
            button.opened = &child("Opened");
            button.openedFirstView = &child("FirstView");
            button.openedDefaultView = &child("DefaultView");
            // The counter hangs under the default view and the price under the first view, so
            // switching the views also switches which of the two labels is visible.
            button.counterLabel =
                &Engine::UI::RectTransform::CreateObject("Counter", &button.openedDefaultView->transform())
                     .AddComponent<Engine::UI::Text>();
            button.priceLabel =
                &Engine::UI::RectTransform::CreateObject("Price", &button.openedFirstView->transform())
                     .AddComponent<Engine::UI::Text>();
            Engine::GameObject& tip = child("Tooltip");
            auto& tooltip = tip.AddComponent<Game::UI::TooltipView>();
            tooltip.label = &Engine::UI::RectTransform::CreateObject("Text", &tip.transform())
                                 .AddComponent<Engine::UI::Text>();
            button.infoTooltip = &tooltip;
        });
    }
};

} // namespace SpawnTest
